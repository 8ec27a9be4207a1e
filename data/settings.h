#pragma once
// QRX.INI: every option, view and connection setting of the program, held in memory as text
// for the whole run. The key table in settings.cpp is the one place where a key, its section,
// its default and the way its value is read are written down.

#include "interaction/interaction.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <span>
#include <vector>

namespace quorva {

// The keys, in the order of the table (the order a save walks them).
enum class Key {
    ShowHints, EmpIndex, QuorvaIncidents, Deletion, Variables,
    ViewIndex, ViewComments, ViewAtndDb, ViewPersonal, ViewToolbar,
    TcMessage, TcMessageFile, AlarmsOn, AlarmSound, AlarmCheckFreq, CheckAllDates, TimeDataOpen,
    ShowDataByDate, Ltcw, Eep, Mep, DisableOnActivate,
    VerticalPrintSpacing,
    DepartmentName,
    TcFileSet, DataSet, DataSetPath,
};
inline constexpr int KeyCount = int(Key::DataSetPath) + 1;

// How a key's text is read. The program itself always writes "true" and "false" in lower case.
enum class ValueTest {
    ExactTrue,       // on only for exactly "true"
    ExactForm,       // "form" is form entry, anything else manual entry
    ExactAutomatic,  // "automatic" is automatic deletion, anything else manual
    UpperTrue,       // on when the upper-cased text is "TRUE"
    FileSet,         // "QRXLOCAL" (upper-cased) is the local file set, anything else the alias
    DataSet,         // "QUORVA1" the alias, "SPECIFY" the specified path, anything else local
    Department,      // "ALL" (upper-cased) or empty is every department
    AlarmSound,      // a sound name, see Settings::alarmSoundFor
    WholeNumber,     // a decimal integer
    Text,            // free text
};

struct KeyDef {
    Key key;
    QString section;
    QString name;
    QString defaultValue;  // dataSetPath: empty here, the program's directory in a Settings
    ValueTest test;
};

// Every key in the order a save writes it.
std::span<const KeyDef> settingsTable();
const KeyDef& keyDef(Key key);

enum class DataSetKind { Local, Alias, Specified };

class Settings {
public:
    // Every key at its default; dataSetPath defaults to the program's directory.
    explicit Settings(const QString& programDir = QString());

    QString value(Key key) const { return values_[size_t(key)]; }
    QString defaultValue(Key key) const;
    void set(Key key, const QString& text) { values_[size_t(key)] = text; }
    void setBool(Key key, bool on);  // "true" or "false"

    // A true/false key read by its own test (exact "true", exact "form", upper-cased "TRUE"...).
    bool isOn(Key key) const;

    bool showHints() const { return isOn(Key::ShowHints); }
    bool indexFormEntry() const { return isOn(Key::EmpIndex); }
    bool incidentFormEntry() const { return isOn(Key::QuorvaIncidents); }
    bool deletionAutomatic() const { return isOn(Key::Deletion); }
    bool showIndexPanel() const { return isOn(Key::ViewIndex); }
    bool showIncidentsPanel() const { return isOn(Key::ViewAtndDb); }
    bool showPersonalPanel() const { return isOn(Key::ViewPersonal); }
    bool showToolbar() const { return isOn(Key::ViewToolbar); }
    bool timeclockMessage() const { return isOn(Key::TcMessage); }
    QString timeclockMessageFile() const { return value(Key::TcMessageFile); }
    bool alarmsOn() const { return isOn(Key::AlarmsOn); }
    bool checkAllDates() const { return isOn(Key::CheckAllDates); }
    bool timeDataOpen() const { return isOn(Key::TimeDataOpen); }
    bool showDataByDate() const { return isOn(Key::ShowDataByDate); }
    bool lockTimeclockWindow() const { return isOn(Key::Ltcw); }
    bool employeePasswordsEnabled() const { return isOn(Key::Eep); }
    bool maskEmployeePasswords() const { return isOn(Key::Mep); }
    bool disableOnActivate() const { return isOn(Key::DisableOnActivate); }

    Beep alarmSound() const { return alarmSoundFor(value(Key::AlarmSound)); }
    // The sound of an alarmsound text, and the text stored for a sound.
    static Beep alarmSoundFor(const QString& text);
    static QString alarmSoundName(Beep sound);

    // The alarm timer interval in milliseconds, 1000 to 60000. Anything else (out of range or
    // not a whole number) is replaced by 60000, here and in the setting itself.
    int alarmCheckFreq();
    void setAlarmCheckFreq(int milliseconds);  // stored as given, clamped the same way
    static constexpr int MinAlarmCheckFreq = 1000;
    static constexpr int MaxAlarmCheckFreq = 60000;

    // The print engine's line spacing, 1 to 100; a text that is not such a number (only a
    // hand-edited file holds one) reads as the default 5 and is left as it is.
    int verticalPrintSpacing() const;

    bool allDepartments() const;                     // "all" in any case, or empty
    QString departmentName() const { return value(Key::DepartmentName); }
    bool timeclockFileSetLocal() const;              // tcFileSet
    DataSetKind dataSet() const;
    QString dataSetPath() const { return value(Key::DataSetPath); }

    // QRX.INI text. Reading starts from the defaults; a missing section or key keeps its
    // default, sections and keys match in any letter case, the first occurrence of a key wins,
    // lines that are neither "[section]" nor "key=value" are skipped. Sections and keys that
    // are not in the table are kept and written back after ours.
    void readIni(const QByteArray& text);
    QByteArray iniText() const;

    // The file itself. A missing file reads as all defaults; false only when the file is
    // there but cannot be read, or cannot be written (the whole file or nothing).
    bool load(const QString& iniPath, QString* error = nullptr);
    bool save(const QString& iniPath, QString* error = nullptr) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct ForeignSection {
        QString name;
        std::vector<Entry> entries;
    };

    std::array<QString, KeyCount> values_;
    QString programDir_;
    std::vector<ForeignSection> foreign_;  // what the file held beyond the table
};

}  // namespace quorva
