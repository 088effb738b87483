#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

// The popup texts of the context help, keyed by help context id, read from a topic file
// in the layout of "CSHelp.txt": a line ".topic <context id>" starts a topic, the lines up
// to the next topic line are its text (surrounding blank lines dropped, lines joined with
// a space, an empty line kept as a paragraph break). Lines before the first topic and
// topic lines without a valid number are ignored.
class CContextHelpTopics {
public:
    CContextHelpTopics() = default;
    // The topics of the file's text.
    static CContextHelpTopics Parse(const QString& fileText);
    // The program's topic file in the interface language (English, or Polish).
    static CContextHelpTopics Load();

    // The text of a topic; the standard text for an id without one.
    QString GetText(std::uint32_t helpContextId) const;
    bool HasTopic(std::uint32_t helpContextId) const { return topics.contains(helpContextId); }
    qsizetype GetCount() const { return topics.size(); }

    // What a request for an id without a topic shows.
    static QString MissingTopicText();

private:
    QHash<std::uint32_t, QString> topics;
};
