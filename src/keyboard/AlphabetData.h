#pragma once
// The characters of the keyboard's character keys, by map key (see TextKeyboard::IdGeneration).
#include <QMap>
#include <QString>

struct AlphabetData
{
    // Built once; keys 36-45 and 72-81 have no entry.
    static const QMap<int, QString> &englishAlphabetDictionary();
    // The Bengali pages: the national Bangla keyboard layout's characters at the same key
    // positions as the English letters (0-35 unshifted, 36-71 shifted, each with its digit row).
    static const QMap<int, QString> &bengaliAlphabetDictionary();
    // Hasanta (্) followed by a vowel sign makes the vowel itself (্ + া = আ), as on the layout;
    // the vowel for `sign`, or empty when `sign` is no vowel sign.
    static QString independentVowel(const QString &sign);
};
