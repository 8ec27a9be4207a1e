/*
 * Holds every QRX.INI setting as text, in an array indexed by Key, filled from the key table's
 * defaults and read back through each key's test. readIni resets everything to defaults, takes the
 * first value of each known section/key pair matched in any letter case, and keeps all other lines
 * as foreign sections. iniText writes the known sections in table order, each followed by its
 * foreign entries, then the purely foreign sections. load and save wrap these with whole-file
 * reads and writes. Typed getters check the text on every read, and alarmCheckFreq also rewrites
 * an invalid value.
 */
#include "data/settings.h"

#include "data/text_file.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace quorva {

namespace {

// Section names as iniText writes them; readIni matches them in any letter case.
const QString Options = QStringLiteral("options");
const QString View = QStringLiteral("view");
const QString PrintSpacing = QStringLiteral("print spacing");
const QString Connection = QStringLiteral("database connection");
// The lower-case texts setBool writes; ExactTrue keys and keys without an on/off test compare
// against True exactly.
const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");

// Keys of section options continue after section view: a save groups the keys by section, in
// the order the sections first appear here and in this order inside each section, which is
// also what writing them one by one into a sectioned file produces.
const std::array<KeyDef, KeyCount> Table = {{
    {Key::ShowHints, Options, QStringLiteral("showhints"), False, ValueTest::ExactTrue},
    {Key::EmpIndex, Options, QStringLiteral("empindex"), QStringLiteral("form"), ValueTest::ExactForm},
    {Key::QuorvaIncidents, Options, QStringLiteral("quorvaincidents"), QStringLiteral("form"), ValueTest::ExactForm},
    {Key::Deletion, Options, QStringLiteral("deletion"), QStringLiteral("automatic"), ValueTest::ExactAutomatic},
    {Key::Variables, Options, QStringLiteral("variables"), False, ValueTest::Text},
    {Key::ViewIndex, View, QStringLiteral("index"), True, ValueTest::ExactTrue},
    {Key::ViewComments, View, QStringLiteral("comments"), True, ValueTest::Text},
    {Key::ViewAtndDb, View, QStringLiteral("atnddb"), True, ValueTest::ExactTrue},
    {Key::ViewPersonal, View, QStringLiteral("personal"), True, ValueTest::ExactTrue},
    {Key::ViewToolbar, View, QStringLiteral("toolbar"), True, ValueTest::ExactTrue},
    {Key::TcMessage, Options, QStringLiteral("tcmessage"), False, ValueTest::UpperTrue},
    {Key::TcMessageFile, Options, QStringLiteral("tcmessagefile"), QString(), ValueTest::Text},
    {Key::AlarmsOn, Options, QStringLiteral("alarmson"), False, ValueTest::UpperTrue},
    {Key::AlarmSound, Options, QStringLiteral("alarmsound"), QStringLiteral("MB_ICONASTERISK"), ValueTest::AlarmSound},
    {Key::AlarmCheckFreq, Options, QStringLiteral("alarmcheckfreq"), QStringLiteral("60000"), ValueTest::WholeNumber},
    {Key::CheckAllDates, Options, QStringLiteral("checkalldates"), False, ValueTest::UpperTrue},
    {Key::TimeDataOpen, Options, QStringLiteral("timedataopen"), False, ValueTest::UpperTrue},
    {Key::ShowDataByDate, Options, QStringLiteral("showdatabydate"), True, ValueTest::UpperTrue},
    {Key::Ltcw, Options, QStringLiteral("ltcw"), False, ValueTest::UpperTrue},
    {Key::Eep, Options, QStringLiteral("eep"), False, ValueTest::UpperTrue},
    {Key::Mep, Options, QStringLiteral("mep"), True, ValueTest::UpperTrue},
    {Key::DisableOnActivate, Options, QStringLiteral("disableonactivate"), True, ValueTest::UpperTrue},
    {Key::VerticalPrintSpacing, PrintSpacing, QStringLiteral("verticalprintspacing"), QStringLiteral("5"),
     ValueTest::WholeNumber},
    {Key::DepartmentName, Options, QStringLiteral("departmentname"), QStringLiteral("all"), ValueTest::Department},
    {Key::TcFileSet, Connection, QStringLiteral("tcFileSet"), QStringLiteral("QRXLocal"), ValueTest::FileSet},
    {Key::DataSet, Connection, QStringLiteral("dataSet"), QStringLiteral("QRXLocal"), ValueTest::DataSet},
    {Key::DataSetPath, Connection, QStringLiteral("dataSetPath"), QString(), ValueTest::Text},
}};

// Searched front to back in both directions; the first entry is also the fallback name in
// alarmSoundName, matching the Asterisk fallback in alarmSoundFor.
const std::array<std::pair<QString, Beep>, 6> Sounds = {{
    {QStringLiteral("MB_ICONASTERISK"), Beep::Asterisk},
    {QStringLiteral("MB_ICONEXCLAMATION"), Beep::Exclamation},
    {QStringLiteral("MB_ICONHAND"), Beep::Hand},
    {QStringLiteral("MB_ICONQUESTION"), Beep::Question},
    {QStringLiteral("MB_OK"), Beep::Ok},
    {QStringLiteral("-1"), Beep::Speaker},
}};

// Used for every section and key match, both when reading and when merging foreign sections.
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The order sections are written in: as they first appear in the table.
QStringList tableSections()
{
    // Yields options, view, print spacing, database connection: options comes first because it
    // appears first, even though some options keys follow the view rows.
    QStringList sections;
    for (const KeyDef& def : Table)
        if (!sections.contains(def.section))
            sections << def.section;
    return sections;
}

// A value fit for one line of the file.
QString oneLine(QString value)
{
    // CR and LF each become a space, so "a\r\nb" is written as "a  b"; a raw line break would make
    // readIni read the tail as a separate line.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// A value as a profile reader gives it: trimmed, one pair of enclosing double quotes removed.
QString profileValue(const QString& raw)
{
    // Only one pair is removed, and only when both ends are quotes: "x" in quotes gives x, and a
    // lone quote stays.
    QString value = raw.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

std::span<const KeyDef> settingsTable() { return Table; }

// Indexes the table by enum value, so row i must hold Key i; reordering or inserting a row without
// doing the same in Key returns the wrong definition for every later key.
const KeyDef& keyDef(Key key) { return Table[size_t(key)]; }

Settings::Settings(const QString& programDir) : programDir_(programDir)
{
    // Table order matches Key order, so every slot gets filled; DataSetPath takes programDir_
    // through defaultValue instead of the table's empty default.
    for (const KeyDef& def : Table)
        values_[size_t(def.key)] = defaultValue(def.key);
}

QString Settings::defaultValue(Key key) const
{
    return key == Key::DataSetPath ? programDir_ : keyDef(key).defaultValue;
}

void Settings::setBool(Key key, bool on) { set(key, on ? True : False); }

bool Settings::isOn(Key key) const
{
    const QString text = value(key);
    // The same text can read differently per key: "TRUE" is on for an UpperTrue key such as
    // alarmson but off for an ExactTrue key such as index.
    switch (keyDef(key).test) {
    case ValueTest::ExactTrue:
        return text == True;
    case ValueTest::ExactForm:
        return text == QLatin1String("form");
    case ValueTest::ExactAutomatic:
        return text == QLatin1String("automatic");
    case ValueTest::UpperTrue:
        return text.toUpper() == QLatin1String("TRUE");
    default:
        // Keys without an on/off reading (variables, comments) read as exactly "true".
        return text == True;
    }
}

Beep Settings::alarmSoundFor(const QString& text)
{
    // The text is upper-cased first, so "mb_ok" matches; unknown or empty text falls back to
    // Asterisk.
    const QString upper = text.toUpper();
    for (const auto& [name, sound] : Sounds)
        if (upper == name)
            return sound;
    return Beep::Asterisk;
}

QString Settings::alarmSoundName(Beep sound)
{
    for (const auto& [name, s] : Sounds)
        if (s == sound)
            return name;
    return Sounds.front().first;
}

int Settings::alarmCheckFreq()
{
    bool ok = false;
    // Not const: an out-of-range or non-numeric value such as "500" or "abc" returns 60000 and
    // overwrites the stored text, so the next save writes "60000".
    const int ms = value(Key::AlarmCheckFreq).toInt(&ok);
    if (ok && ms >= MinAlarmCheckFreq && ms <= MaxAlarmCheckFreq)
        return ms;
    // Out of range: the timer and the setting both get 60000. A text that is not a whole
    // number (only a hand-edited file holds one) is treated the same way.
    set(Key::AlarmCheckFreq, QString::number(MaxAlarmCheckFreq));
    return MaxAlarmCheckFreq;
}

void Settings::setAlarmCheckFreq(int milliseconds)
{
    // For example, 0 or 70000 is stored as "60000", while 1000 and 60000 themselves are in range.
    const bool inRange = milliseconds >= MinAlarmCheckFreq && milliseconds <= MaxAlarmCheckFreq;
    set(Key::AlarmCheckFreq, QString::number(inRange ? milliseconds : MaxAlarmCheckFreq));
}

int Settings::verticalPrintSpacing() const
{
    bool ok = false;
    // Unlike alarmCheckFreq, an invalid text such as "0" returns the table default 5 and leaves
    // the stored value untouched.
    const int spacing = value(Key::VerticalPrintSpacing).toInt(&ok);
    if (ok && spacing >= 1 && spacing <= 100)
        return spacing;
    return keyDef(Key::VerticalPrintSpacing).defaultValue.toInt();
}

bool Settings::allDepartments() const
{
    const QString name = value(Key::DepartmentName);
    return name.isEmpty() || name.toUpper() == QLatin1String("ALL");
}

bool Settings::timeclockFileSetLocal() const { return value(Key::TcFileSet).toUpper() == QLatin1String("QRXLOCAL"); }

DataSetKind Settings::dataSet() const
{
    // Upper-cased first, so "quorva1" is the alias and "Specify" is the specified path; empty or
    // any other text reads as Local.
    const QString upper = value(Key::DataSet).toUpper();
    if (upper == QLatin1String("QUORVA1"))
        return DataSetKind::Alias;
    if (upper == QLatin1String("SPECIFY"))
        return DataSetKind::Specified;
    return DataSetKind::Local;
}

void Settings::readIni(const QByteArray& bytes)
{
    // Every read starts from scratch: values and foreign sections from an earlier read are
    // discarded, so a load replaces and never merges.
    for (const KeyDef& def : Table)
        values_[size_t(def.key)] = defaultValue(def.key);
    foreign_.clear();

    // Marks keys already taken, so the first occurrence in the file wins over later duplicates.
    std::array<bool, KeyCount> seen{};
    QString section;
    bool inSection = false;
    for (const QString& rawLine : decodeText(bytes).split(QLatin1Char('\n'))) {
        // Trimming also strips a trailing carriage return, so CRLF files parse like LF files.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A '[' line with no ']' after it clears inSection, so keys up to the next valid
            // header are skipped; "[]" opens a section with an empty name.
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            inSection = end > 0;
            if (inSection)
                section = line.mid(1, end - 1).trimmed();
            continue;
        }
        // eq must lie past position 0, so a line such as "=x" has no key and is dropped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inSection || eq <= 0)
            continue;  // a key outside any section, or not a key at all
        const QString name = line.left(eq).trimmed();
        const QString value = profileValue(line.mid(eq + 1));

        // A known key needs both its section and its name to match: showhints under [OPTIONS]
        // fills Key::ShowHints, but under [view] it becomes foreign.
        auto known = std::find_if(Table.begin(), Table.end(), [&](const KeyDef& def) {
            return sameName(def.section, section) && sameName(def.name, name);
        });
        if (known != Table.end()) {
            if (!seen[size_t(known->key)])
                values_[size_t(known->key)] = value;
            seen[size_t(known->key)] = true;
            continue;
        }
        // Foreign sections merge case-insensitively and keep the spelling seen first; an unknown
        // key under one of our sections also lands here and is written back inside that section.
        auto sec = std::find_if(foreign_.begin(), foreign_.end(),
                                [&](const ForeignSection& s) { return sameName(s.name, section); });
        if (sec == foreign_.end())
            sec = foreign_.insert(foreign_.end(), ForeignSection{section, {}});
        // Duplicate foreign keys follow the same first-wins rule as known keys.
        const bool duplicate = std::any_of(sec->entries.begin(), sec->entries.end(),
                                           [&](const Entry& e) { return sameName(e.key, name); });
        if (!duplicate)
            sec->entries.push_back({name, value});
    }
}

QByteArray Settings::iniText() const
{
    QString out;
    auto writeSection = [&](const QString& name) {
        // A blank line separates sections, with none before the first.
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += QLatin1Char('[') + name + QStringLiteral("]\n");
        for (const KeyDef& def : Table)
            if (def.section == name)
                out += def.name + QLatin1Char('=') + oneLine(value(def.key)) + QLatin1Char('\n');
        for (const ForeignSection& sec : foreign_)
            if (sameName(sec.name, name))
                for (const Entry& e : sec.entries)
                    out += e.key + QLatin1Char('=') + oneLine(e.value) + QLatin1Char('\n');
    };
    const QStringList sections = tableSections();
    for (const QString& name : sections)
        writeSection(name);
    // Sections absent from the table go last, in first-read order; one sharing a name with ours
    // was already written inside it and is skipped here.
    for (const ForeignSection& sec : foreign_) {
        const bool ours = std::any_of(sections.begin(), sections.end(),
                                      [&](const QString& s) { return sameName(s, sec.name); });
        if (!ours)
            writeSection(sec.name);
    }
    // Values are written without the enclosing quotes that profileValue strips on reading.
    return out.toUtf8();
}

bool Settings::load(const QString& iniPath, QString* error)
{
    // A missing file is success with all defaults, not an error.
    if (!QFileInfo::exists(iniPath)) {
        readIni(QByteArray());
        return true;
    }
    const std::optional<QByteArray> bytes = readWholeFile(iniPath, error);
    // On a failed read, readIni still runs on empty bytes and resets everything to defaults, and
    // false is returned.
    readIni(bytes.value_or(QByteArray()));
    return bytes.has_value();
}

bool Settings::save(const QString& iniPath, QString* error) const
{
    return writeWholeFile(iniPath, iniText(), error);
}

}  // namespace quorva
