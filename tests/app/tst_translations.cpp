// The Bengali translation is complete: lupdate, run over the sources as they are now, finds
// no text without a Bengali translation and none left unfinished (the test lists them); every
// translation keeps its source's placeholders and colour tags; and the configuration's menu
// titles and page headers are all marked for translation.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A plain message has at most one translation, while a plural one may have several. Empty texts
// are left out, so an empty list means that no text was given at all.
struct Message
{
    QString context, source;
    QStringList translations;
    bool unfinished = false;
};

// Goes through the XML once, front to back, and relies on its order: a context's name comes before
// its messages, and a message opens before its source and translation. A file that cannot be
// opened gives an empty list; broken XML ends the loop with what was read so far.
QList<Message> readTs(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            // Added as soon as the message opens, so that the branches below can fill it in
            // through last().
            messages.append({context, {}, {}, false});
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // Any type attribute counts as unfinished, whatever its value; a finished translation
            // has none.
            messages.last().unfinished = !type.isEmpty();
            // A plural translation holds one numerusform per form; a plain one is its own text.
            if (!plural) {
                // Read for plain messages alone: readElementText raises an error on child
                // elements, so on a plural translation it would end the loop at the first
                // numerusform.
                const QString text = xml.readElementText();
                if (!text.isEmpty())
                    messages.last().translations << text;
            }
        } else if (name == QLatin1String("numerusform")) {
            const QString text = xml.readElementText();
            if (!text.isEmpty())
                messages.last().translations << text;
        }
    }
    return messages;
}

// Lists the marks of a text in sorted order, repeats included, so a translation may move a mark
// but not drop or double it: "%2 of %1" and "%1 of %2" both give %1, %2.
QStringList placeholders(const QString &text)
{
    // A colour tag is captured whole, so a changed colour counts as a difference just as a lost
    // tag does.
    static const QRegularExpression marks(QStringLiteral("%(?:\\d|n)|</?color[^>]*>"));
    QStringList found;
    for (auto it = marks.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, which share the messages it reads; when a check fails here, Qt
    // Test skips them. lupdate works on a copy in a temporary folder, so the source tree stays as
    // it is.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString ts = m_dir.filePath(QStringLiteral("quellix_bn.ts"));
        QVERIFY(QFile::copy(QStringLiteral(QUELLIX_SOURCE_DIR "/i18n/quellix_bn.ts"), ts));
        // QFile::copy takes the permissions over too, and lupdate must be able to write to the
        // copy even where the source is read-only.
        QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(QUELLIX_SOURCE_DIR));
        // -no-obsolete drops the entries whose text is gone from the sources, so they are not
        // reported as untranslated.
        lupdate.start(QStringLiteral(QUELLIX_LUPDATE), {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                                        QStringLiteral("none"), QStringLiteral("-silent"),
                                                        QStringLiteral("src"), QStringLiteral("qml"),
                                                        QStringLiteral("-ts"), ts});
        // Waits four minutes at the most; the result is also false when lupdate could not be
        // started.
        QVERIFY(lupdate.waitForFinished(240000));
        QCOMPARE(lupdate.exitCode(), 0);
        m_messages = readTs(ts);
        // The translation tests find nothing wrong in an empty list, so a file that was not read
        // has to fail here.
        QVERIFY(m_messages.size() > 300);
    }

    void everyTextHasItsBengali()
    {
        QStringList missing;
        for (const Message &m : std::as_const(m_messages))
            if (m.unfinished || m.translations.isEmpty())
                missing << m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
        if (!missing.isEmpty())
            qWarning().noquote() << "Texts without a finished Bengali translation (translate them in i18n/quellix_bn.ts):\n"
                                 << missing.join(QLatin1Char('\n'));
        QVERIFY2(missing.isEmpty(), qPrintable(QString::number(missing.size()) + QStringLiteral(" texts untranslated")));
    }

    // A translation that drops a %1 loses the value; a lost tag colours the rest of the text.
    void translationsKeepPlaceholdersAndTags()
    {
        QStringList broken;
        // Each form of a plural is compared with the source on its own, so none of them may leave
        // out a mark.
        for (const Message &m : std::as_const(m_messages))
            for (const QString &t : m.translations)
                if (placeholders(t) != placeholders(m.source))
                    broken << m.source + QStringLiteral(" -> ") + t;
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    }

    void configuredTextsAreMarked()
    {
        QFile file(QStringLiteral(QUELLIX_SOURCE_DIR "/config/app.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSet<QString> marked;
        for (const Message &m : std::as_const(m_messages))
            if (m.context == QLatin1String("Quellix"))
                marked.insert(m.source);
        QStringList unmarked;
        // Calls itself, hence the std::function. An array hands its own key down to its elements:
        // with "genderOptions": ["A", "B"], both strings are checked as genderOptions. For
        // families, the name inside each element is checked in place of the element.
        const std::function<void(const QJsonValue &, const QString &)> walk = [&](const QJsonValue &v, const QString &key) {
            static const QStringList shown = {QStringLiteral("title"), QStringLiteral("HeaderText"),
                                              QStringLiteral("calculatorTypes"), QStringLiteral("genderOptions"),
                                              QStringLiteral("noResultsText"), QStringLiteral("families")};
            if (v.isObject()) {
                const QJsonObject object = v.toObject();
                for (auto it = object.begin(); it != object.end(); ++it)
                    walk(it.value(), it.key());
            }
            else if (v.isArray())
                for (const QJsonValue &e : v.toArray())
                    walk(key == QLatin1String("families") ? e.toObject().value(QLatin1String("name")) : e, key);
            else if (v.isString() && shown.contains(key) && !v.toString().isEmpty() && !marked.contains(v.toString()))
                unmarked << key + QStringLiteral(": ") + v.toString();
        };
        walk(QJsonDocument::fromJson(file.readAll()).object(), {});
        QVERIFY2(unmarked.isEmpty(), qPrintable(QStringLiteral("add to src/app/ConfigTexts.cpp:\n") + unmarked.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir m_dir;
    QList<Message> m_messages;
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
