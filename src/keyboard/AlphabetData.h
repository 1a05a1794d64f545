#pragma once
// The characters of the keyboard's character keys, by map key (see TextKeyboard::IdGeneration).
#include <QMap>
#include <QString>

struct AlphabetData
{
    // Built once; keys 36-45 and 72-81 have no entry.
    static const QMap<int, QString> &englishAlphabetDictionary();
};
