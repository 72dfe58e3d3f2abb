#include "lang/inifile.h"
#include "lang/integer.h"
#include "toolkit/errors.h"

#include <gtest/gtest.h>

namespace {

TEST(IniFile, ReadsTheDialectOfLanguageFiles)
{
    const lang::IniFile ini = lang::IniFile::parse("[Other]\r\n"
                                                   "Principale.Esci.Caption=WRONG\r\n"
                                                   "  [ translations ]  \r\n"
                                                   "  principale.esci.caption   =   EXIT  \r\n"
                                                   "Quoted = \" ESCI \"\n"
                                                   "Single='it''s'\r"
                                                   "Empty=\r\n"
                                                   "NoEquals\r\n"
                                                   "Duplicate = first\r\n"
                                                   "Duplicate = second\r\n"
                                                   "Mismatched = \"x'\r\n"
                                                   "[Translations]\r\n"
                                                   "Later = not read\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Translations", "Principale.Esci.Caption", "EXIT"},
        {"TRANSLATIONS", "  PRINCIPALE.ESCI.CAPTION ", "EXIT"},
        {"Translations", "Quoted", " ESCI "},
        {"Translations", "Single", "it''s"},
        {"Translations", "Empty", ""},
        {"Translations", "NoEquals", "default"},
        {"Translations", "Duplicate", "first"},
        {"Translations", "Mismatched", "\"x'"},
        {"Translations", "Later", "default"},
        {"Other", "Principale.Esci.Caption", "WRONG"},
        {"Missing", "Quoted", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "default"), c.value) << c.section << "/" << c.key;
}

TEST(IniFile, CutsValuesAfter1023Characters)
{
    const std::string longValue(2000, 'x');
    const lang::IniFile ini = lang::IniFile::parse("[Translations]\nKey=" + longValue + "\n");
    EXPECT_EQ(ini.readString("Translations", "Key"), std::string(1023, 'x'));
}

TEST(IniFile, AMissingFileHasNoEntries)
{
    EXPECT_EQ(lang::IniFile::load("/nonexistent/file.lng").readString("Translations", "Key", "d"), "d");
}

TEST(StrToInt, FollowsTheExactConversionRule)
{
    const struct {
        const char* text;
        std::int32_t value;
    } valid[] = {
        {"$1F", 31},
        {"$1f", 31},
        {"-5", -5},
        {"+7", 7},
        {"  42", 42},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"007", 7},
    };
    for (const auto& c : valid)
        EXPECT_EQ(lang::StrToInt(c.text), c.value) << c.text;
    for (const char* text : {"12a", "-$1", "2147483648", "-2147483649", "", " ", "$", "$123456789", "1 ", "+",
                             "0x1F", "1.5", "$G"}) {
        try {
            lang::StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const tk::EConvertError& e) {
            EXPECT_EQ(e.message(), QString("'%1' is not a valid integer value").arg(text));
        }
    }
}

} // namespace
