/*
 * Checks how Settings turns its key table into INI text and back, and how each typed getter reads
 * the stored text. fromIni builds a Settings with the same data path as a fresh one and loads text
 * through readIni. The tests then compare iniText output, value() strings and getter results.
 * Together they cover the exact fresh-file layout, the per-key word rules, range fallbacks that
 * either rewrite the value or leave it alone, lenient parsing, and keys the table does not know.
 */
#include "data/settings.h"

#include <gtest/gtest.h>

using namespace quorva;

namespace {

// Exact text expected from iniText on a Settings built with /opt/quorva and never changed.
// Sections come in table order, each followed by one blank line except the last. dataSetPath
// carries the constructor's path.
const char* const FreshIni =
    "[options]\n"
    "showhints=false\n"
    "empindex=form\n"
    "quorvaincidents=form\n"
    "deletion=automatic\n"
    "variables=false\n"
    "tcmessage=false\n"
    "tcmessagefile=\n"
    "alarmson=false\n"
    "alarmsound=MB_ICONASTERISK\n"
    "alarmcheckfreq=60000\n"
    "checkalldates=false\n"
    "timedataopen=false\n"
    "showdatabydate=true\n"
    "ltcw=false\n"
    "eep=false\n"
    "mep=true\n"
    "disableonactivate=true\n"
    "departmentname=all\n"
    "\n"
    "[view]\n"
    "index=true\n"
    "comments=true\n"
    "atnddb=true\n"
    "personal=true\n"
    "toolbar=true\n"
    "\n"
    "[print spacing]\n"
    "verticalprintspacing=5\n"
    "\n"
    "[database connection]\n"
    "tcFileSet=QRXLocal\n"
    "dataSet=QRXLocal\n"
    "dataSetPath=/opt/quorva\n";

// Uses the same path as FreshIni, so a key missing from the text falls back to /opt/quorva rather
// than to an empty default.
Settings fromIni(const char* text)
{
    Settings s(QStringLiteral("/opt/quorva"));
    s.readIni(QByteArray(text));
    return s;
}

}  // namespace

TEST(Settings, FreshSaveWritesEveryKeyGroupedBySectionInTableOrder)
{
    const Settings s(QStringLiteral("/opt/quorva"));
    // Comparing the whole text checks key order, section grouping and blank lines at once, not
    // just the values.
    EXPECT_EQ(QString::fromUtf8(s.iniText()), QString::fromLatin1(FreshIni));
    // And the text reads back to the same values.
    const Settings back = fromIni(FreshIni);
    // def.name labels a failure with the key that did not survive the round trip.
    for (const KeyDef& def : settingsTable())
        EXPECT_EQ(back.value(def.key), s.value(def.key)) << def.name;
}

TEST(Settings, DefaultsReadAsTheProgramExpects)
{
    // The getters translate FreshIni's words. For example, empindex=form makes indexFormEntry
    // true, MB_ICONASTERISK gives Beep::Asterisk, and departmentname=all gives allDepartments.
    Settings s(QStringLiteral("/opt/quorva"));
    EXPECT_FALSE(s.showHints());
    EXPECT_TRUE(s.indexFormEntry());
    EXPECT_TRUE(s.incidentFormEntry());
    EXPECT_TRUE(s.deletionAutomatic());
    EXPECT_TRUE(s.showIndexPanel() && s.showIncidentsPanel() && s.showPersonalPanel() && s.showToolbar());
    EXPECT_FALSE(s.alarmsOn() || s.checkAllDates() || s.timeDataOpen() || s.lockTimeclockWindow());
    EXPECT_TRUE(s.maskEmployeePasswords() && s.showDataByDate() && s.disableOnActivate());
    EXPECT_EQ(s.alarmSound(), Beep::Asterisk);
    EXPECT_EQ(s.alarmCheckFreq(), 60000);
    EXPECT_EQ(s.verticalPrintSpacing(), 5);
    EXPECT_TRUE(s.allDepartments());
    EXPECT_TRUE(s.timeclockFileSetLocal());
    EXPECT_EQ(s.dataSet(), DataSetKind::Local);
    EXPECT_EQ(s.dataSetPath(), "/opt/quorva");
}

// Each key is read by its own test: exact lower-case words for some, upper-casing for others.
TEST(Settings, ValueTestsPerKey)
{
    struct Case {
        Key key;
        const char* text;
        bool on;
    };
    // ShowHints and ViewToolbar accept only lower-case "true", and EmpIndex and Deletion need
    // their exact lower-case word. AlarmsOn, TimeDataOpen and ShowDataByDate compare
    // case-insensitively. An empty Mep reads as off.
    const Case cases[] = {
        {Key::ShowHints, "true", true},        {Key::ShowHints, "TRUE", false},
        {Key::ViewToolbar, "True", false},     {Key::ViewToolbar, "true", true},
        {Key::EmpIndex, "Form", false},        {Key::EmpIndex, "manual", false},
        {Key::QuorvaIncidents, "form", true},  {Key::Deletion, "AUTOMATIC", false},
        {Key::Deletion, "manual", false},      {Key::AlarmsOn, "TRUE", true},
        {Key::AlarmsOn, "tRuE", true},         {Key::AlarmsOn, "yes", false},
        {Key::TimeDataOpen, "True", true},     {Key::Mep, "false", false},
        {Key::Mep, "", false},                 {Key::ShowDataByDate, "TRUE", true},
    };
    for (const Case& c : cases) {
        Settings s;
        s.set(c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(s.isOn(c.key), c.on) << keyDef(c.key).name << " = " << c.text;
    }
}

// DataSet maps "quorva1" to Alias and "Specify" to Specified; any other word falls back to Local.
// TcFileSet matches qrxlocal regardless of case.
TEST(Settings, ConnectionDepartmentAndSoundChoices)
{
    Settings s;
    s.set(Key::DataSet, "quorva1");
    EXPECT_EQ(s.dataSet(), DataSetKind::Alias);
    s.set(Key::DataSet, "Specify");
    EXPECT_EQ(s.dataSet(), DataSetKind::Specified);
    s.set(Key::DataSet, "anything");
    EXPECT_EQ(s.dataSet(), DataSetKind::Local);

    s.set(Key::TcFileSet, "Quorva1");
    EXPECT_FALSE(s.timeclockFileSetLocal());
    s.set(Key::TcFileSet, "qrxlocal");
    EXPECT_TRUE(s.timeclockFileSetLocal());

    // Empty text counts as all departments, just like any casing of "all".
    for (const char* all : {"ALL", "", "All"}) {
        s.set(Key::DepartmentName, all);
        EXPECT_TRUE(s.allDepartments()) << all;
    }
    s.set(Key::DepartmentName, "Sales");
    EXPECT_FALSE(s.allDepartments());

    // alarmSoundFor ignores case and maps "-1" to Speaker. Unknown text such as "beep" falls back
    // to Asterisk.
    EXPECT_EQ(Settings::alarmSoundFor("mb_iconhand"), Beep::Hand);
    EXPECT_EQ(Settings::alarmSoundFor("MB_OK"), Beep::Ok);
    EXPECT_EQ(Settings::alarmSoundFor("-1"), Beep::Speaker);
    EXPECT_EQ(Settings::alarmSoundFor("beep"), Beep::Asterisk);
    EXPECT_EQ(Settings::alarmSoundName(Beep::Question), "MB_ICONQUESTION");
    EXPECT_EQ(Settings::alarmSoundName(Beep::Speaker), "-1");
}

// 999 and 60001 fail while 1000 and 60000 pass, so the accepted range is 1000 to 60000 inclusive.
// A rejected value is replaced in the stored text itself, so value() and iniText both show 60000.
TEST(Settings, AlarmFrequencyOutOfRangeBecomes60000InTheSettingToo)
{
    for (const char* text : {"500", "70000", "-5", "999", "60001", "fast", ""}) {
        Settings s;
        s.set(Key::AlarmCheckFreq, text);
        EXPECT_EQ(s.alarmCheckFreq(), 60000) << text;
        EXPECT_EQ(s.value(Key::AlarmCheckFreq), "60000") << text;
        EXPECT_TRUE(s.iniText().contains("alarmcheckfreq=60000\n")) << text;
    }
    Settings s;
    for (int ok : {1000, 30000, 60000}) {
        s.set(Key::AlarmCheckFreq, QString::number(ok));
        EXPECT_EQ(s.alarmCheckFreq(), ok);
    }
    // setAlarmCheckFreq applies the same range: 250 is stored as 60000, while 5000 is kept.
    s.setAlarmCheckFreq(250);
    EXPECT_EQ(s.value(Key::AlarmCheckFreq), "60000");
    s.setAlarmCheckFreq(5000);
    EXPECT_EQ(s.value(Key::AlarmCheckFreq), "5000");
}

// Unlike the alarm frequency, an unusable spacing only reads as 5 while the stored text stays as
// it was. 0 and 101 are rejected and 12 is accepted.
TEST(Settings, PrintSpacingThatIsNotAUsableNumberReadsAsDefault)
{
    Settings s;
    for (const char* text : {"abc", "0", "101", "", "2.5"}) {
        s.set(Key::VerticalPrintSpacing, text);
        EXPECT_EQ(s.verticalPrintSpacing(), 5) << text;
        EXPECT_EQ(s.value(Key::VerticalPrintSpacing), text);  // left as found
    }
    s.set(Key::VerticalPrintSpacing, "12");
    EXPECT_EQ(s.verticalPrintSpacing(), 12);
}

TEST(Settings, ReadingToleratesCaseGarbageAndMissingKeys)
{
    // The trailing space after "true" must be trimmed for ShowHints' exact-word rule to read true.
    // Section and key names match regardless of case. After "[broken", which has no closing
    // bracket, no section is current, so the key that follows is dropped.
    const Settings s = fromIni(
        "garbage before any section\r\n"
        "orphan=1\r\n"
        "[Options]\r\n"
        "ShowHints = true \r\n"
        "no equals sign here\r\n"
        "=no key\r\n"
        "; a comment\r\n"
        "showhints=false\r\n"  // the first occurrence wins
        "tcmessagefile=\"C:\\msg file.txt\"\r\n"
        "[DATABASE CONNECTION]\r\n"
        "dataset=quorva1\r\n"
        "[broken\r\n"
        "datasetpath=ignored, no section\r\n");
    EXPECT_TRUE(s.showHints());
    // The surrounding double quotes are stripped from the value.
    EXPECT_EQ(s.timeclockMessageFile(), "C:\\msg file.txt");
    EXPECT_EQ(s.dataSet(), DataSetKind::Alias);
    EXPECT_EQ(s.dataSetPath(), "/opt/quorva");  // missing key: default
    // A key absent from the text keeps the fresh default.
    EXPECT_EQ(s.value(Key::EmpIndex), "form");
}

TEST(Settings, ForeignKeysAndSectionsSurviveASave)
{
    // The unknown key "extra" is written after the table's keys of its section, before the blank
    // line. The unknown section [mine] is appended after the last table section.
    const Settings s = fromIni(
        "[options]\nextra=kept\nempindex=manual\n"
        "[mine]\na=1\n");
    const QString text = QString::fromUtf8(s.iniText());
    EXPECT_TRUE(text.contains("departmentname=all\nextra=kept\n\n[view]\n")) << text;
    EXPECT_TRUE(text.endsWith("dataSetPath=/opt/quorva\n\n[mine]\na=1\n")) << text;
    EXPECT_FALSE(s.indexFormEntry());
}

TEST(Settings, ValuesWithLineBreaksStayOnOneLine)
{
    Settings s;
    // Each \r and each \n becomes one space, so "a\nb\r\nc" reads back as "a b  c", with two
    // spaces where \r\n stood.
    s.set(Key::TcMessageFile, "a\nb\r\nc");
    s.readIni(s.iniText());
    EXPECT_EQ(s.timeclockMessageFile(), "a b  c");
}
