#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// The Polish translation of the menus, dialogs and messages against the texts that lupdate
// finds in the sources: each text must have a finished Polish translation with the same
// placeholders. A failure lists every text at fault with the file and line it comes from.
class TranslationTests : public QObject {
    Q_OBJECT
private slots:
    void EveryTextOfTheSourcesHasAPolishTranslation();
};

namespace {

const QString translationFile = QStringLiteral("src/resources/translations/psychar_pl.ts");

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
    QString location; // file:line in the source tree, where lupdate gave one
};

// The messages of a .ts file; locations are read relative to locationBase.
QList<Message> ReadMessages(const QString& path, const QDir& locationBase, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + path;
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, false, {}};
        } else if (name == u"location" && message.location.isEmpty()) {
            const QString filename = xml.attributes().value("filename").toString();
            message.location = QDir::cleanPath(locationBase.filePath(filename)) + ':' +
                               xml.attributes().value("line").toString();
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            const QString type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText();
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return messages;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

} // namespace

void TranslationTests::EveryTextOfTheSourcesHasAPolishTranslation() {
    const QDir sourceTree(QStringLiteral(PSYCHAR_SOURCE_DIR));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A .ts file of the sources' texts alone, each with the place it comes from.
    const QString found = folder.filePath("found.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(PSYCHAR_LUPDATE),
                  {"-silent", "-locations", "absolute", sourceTree.filePath("src"), "-ts", found});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    const QList<Message> texts = ReadMessages(found, QDir(folder.path()), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(texts.size() > 100);
    const QList<Message> polish =
        ReadMessages(sourceTree.filePath(translationFile), sourceTree, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QHash<QPair<QString, QString>, Message> translations;
    for (const Message& message : polish)
        translations.insert({message.context, message.source}, message);

    QStringList faults;
    for (const Message& text : texts) {
        const QString where = sourceTree.relativeFilePath(text.location.section(':', 0, -2)) + ':' +
                              text.location.section(':', -1);
        const QString quoted = text.context + ": \"" + text.source + "\"";
        const auto translated = translations.constFind({text.context, text.source});
        if (translated == translations.constEnd() || !translated->finished)
            faults.append(where + "  " + quoted + " has no Polish translation");
        else if (Placeholders(translated->translation) != Placeholders(text.source))
            faults.append(where + "  " + quoted + " is translated with other placeholders: \"" +
                          translated->translation + "\"");
    }
    // Each on a line of its own: a long message of a failed check would be cut.
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString("%1 text(s), listed above, need a Polish translation in %2 (a "
                                "<message> in the <context> named, or run lupdate on the file "
                                "and translate the unfinished entries)")
                            .arg(faults.size())
                            .arg(translationFile)));
}

QTEST_GUILESS_MAIN(TranslationTests)
#include "TranslationTests.moc"
