#include "ui/ContextHelpTopics.h"

#include "resources/StringTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace {

const QString topicMarker = QStringLiteral(".topic");

QString JoinTopicLines(QStringList lines) {
    while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    QString text;
    bool paragraphBreak = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            paragraphBreak = true;
            continue;
        }
        if (!text.isEmpty())
            text += paragraphBreak ? QStringLiteral("\n\n") : QStringLiteral(" ");
        text += trimmed;
        paragraphBreak = false;
    }
    return text;
}

} // namespace

CContextHelpTopics CContextHelpTopics::Parse(const QString& fileText) {
    CContextHelpTopics result;
    bool inTopic = false;
    std::uint32_t current = 0;
    QStringList lines;
    const auto finish = [&] {
        if (inTopic)
            result.topics.insert(current, JoinTopicLines(lines));
        lines.clear();
    };
    for (const QString& line : fileText.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(topicMarker)) {
            finish();
            bool valid = false;
            const uint id = trimmed.mid(topicMarker.size()).trimmed().toUInt(&valid);
            inTopic = valid;
            current = id;
            continue;
        }
        if (inTopic)
            lines.append(line);
    }
    finish();
    return result;
}

CContextHelpTopics CContextHelpTopics::Load() {
    QFile file(GetLanguage() == Language::Polish ? QStringLiteral(":/help/CSHelp_pl.txt")
                                                 : QStringLiteral(":/help/CSHelp.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return Parse(QString::fromUtf8(file.readAll()));
}

QString CContextHelpTopics::GetText(std::uint32_t helpContextId) const {
    const auto found = topics.constFind(helpContextId);
    return found == topics.constEnd() ? MissingTopicText() : *found;
}

QString CContextHelpTopics::MissingTopicText() {
    return QCoreApplication::translate("CContextHelpTopics",
                                       "No Help topic is associated with this item.");
}
