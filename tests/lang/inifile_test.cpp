// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/inifile.h"
#include "lang/integer.h"
#include "support/fixtures.h"
#include "toolkit/errors.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Language files are read into an IniFile by parse, from text, or by load, from a path; readString
// then finds a value by section and key and hands back the caller's default where there is none. A
// missing file or one that is no regular file behaves like an empty one, but a file that is too
// large raises an error. Numbers in such files are a separate matter, covered by the last test
// through StrToInt, which either returns a 32-bit value or throws.
TEST(IniFile, ReadsTheDialectOfLanguageFiles)
{
    // The text mixes CR LF, LF and a lone CR on purpose. The first section of a name is the one
    // that counts: the second [Translations] is not merged into it, so Later is not found.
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
    // "Empty" has an equals sign and yields an empty value, "NoEquals" has none and counts as
    // absent. One matching pair of quotes is removed and protects the blanks inside; doubled
    // quotes within it and mismatched quotes stay as they are.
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
    // The excess is dropped without an error: 2000 characters go in, 1023 come out.
    const std::string longValue(2000, 'x');
    const lang::IniFile ini = lang::IniFile::parse("[Translations]\nKey=" + longValue + "\n");
    EXPECT_EQ(ini.readString("Translations", "Key"), std::string(1023, 'x'));
}

TEST(IniFile, AMissingFileOrOneThatIsNoRegularFileHasNoEntries)
{
    EXPECT_EQ(lang::IniFile::load("/nonexistent/file.lng").readString("Translations", "Key", "d"), "d");
    testing_support::TemporaryProgramFolder folder;
    // Opening a FIFO without a writer blocks and /dev/zero has no end, so a loader that simply
    // read them would hang here instead of failing.
    testing_support::makeFifo(folder.path() + "fifo.lng");
    QFile::link("/dev/zero", folder.path() + "zero.lng");
    for (const char* name : {"fifo.lng", "zero.lng"})
        EXPECT_EQ(lang::IniFile::load(folder.path() + name).readString("Translations", "Key", "d"), "d")
            << name;
}

TEST(IniFile, AFileOver16MiBIsRefusedWithItsNameAndSize)
{
    testing_support::TemporaryProgramFolder folder;
    // 1 << 30 is the 1073741824 bytes of the message.
    testing_support::makeSparseFile(folder.path() + "huge.lng", std::uint64_t{1} << 30);
    try {
        lang::IniFile::load(folder.path() + "huge.lng");
        ADD_FAILURE() << "no error";
    } catch (const tk::EInOutError& e) {
        EXPECT_EQ(e.message(),
                  "Language file too large: " + folder.path() +
                      "huge.lng holds 1073741824 bytes, more than the 16 MiB such a file may hold");
    }
}

TEST(IniFile, EveryKindOfLineEndReadsAlike)
{
    std::string lf = "[Translations]\n";
    // The last key, Key99999, is found only if the text was read to its end.
    for (int i = 0; i < 100'000; ++i)
        lf += "Key" + std::to_string(i) + "=Value" + std::to_string(i) + "\n";
    std::string crlf;
    std::string cr;
    // Both variants are derived from the same text, so they differ in their line ends and nothing
    // else.
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    for (const std::string* text : {&lf, &crlf, &cr}) {
        const lang::IniFile ini = lang::IniFile::parse(*text);
        EXPECT_EQ(ini.readString("Translations", "Key0"), "Value0");
        EXPECT_EQ(ini.readString("Translations", "Key99999"), "Value99999");
    }
}

TEST(StrToInt, AcceptsDecimalAndDollarHexWithin32Bits)
{
    // Hexadecimal digits fill the 32 bits as they stand, so $FFFFFFFF is -1 and $80000000 the
    // smallest integer. Decimal numbers must fit the signed range.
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
    // Leading blanks are accepted but trailing ones are not, and a sign may not precede the
    // dollar. $123456789 has nine digits and needs more than 32 bits.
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
