// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/language.h"
#include "support/fixtures.h"
#include "toolkit/errors.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A component with one property of each kind the translator tells apart.
class Widgetish : public QObject, public tk::Component {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(int Count MEMBER count)
    Q_PROPERTY(QStringList Items MEMBER items)
    Q_PROPERTY(double Ratio MEMBER ratio)
public:
    // The QObject base gets no parent: the owner alone places the object in the tree through which
    // paths are resolved.
    Widgetish(tk::Component* owner, std::string name) : Component(*this, owner, std::move(name)) {}
    // The starting values differ from the translations in the tests, so a property left untouched
    // can be told from a written one.
    QString caption = "old";
    int count = 7;
    QStringList items = {"kept"};
    double ratio = 0.5;
};

// One call of onTranslate, copied so that it can be examined after the run. newValue is the text
// as the handler received it.
struct Event {
    std::string component, property, oldValue, newValue;
};

// Holds a small tree of components and a translator working on it. Tests describe a language file
// and a list of paths, run translate() and then look at the properties and the recorded events.
class TranslatorTest : public ::testing::Test {
protected:
    TranslatorTest()
    {
        // The recorder leaves newValue alone, so the file's value is what gets written. Tests that
        // install their own handler replace this one, and events then stays empty unless they fill
        // it.
        language.onTranslate = [this](lang::TLanguage&, tk::Component& c, const std::string& property,
                                      const std::string& oldValue, std::string& newValue) {
            events.push_back({c.name(), property, oldValue, newValue});
        };
    }
    // The file and the paths have to be set before Translate() runs. The section header is added
    // here, so tests pass key lines only.
    void translate(const std::string& fileText, std::vector<std::string> paths)
    {
        folder.addFile("test.lng", "[Translations]\r\n" + fileText);
        language.setLanguageFile(folder.path() + "test.lng");
        language.setProperties(std::move(paths));
        language.Translate();
    }

    testing_support::TemporaryProgramFolder folder;
    tk::Application application;
    // Owners are declared before what they own, so they are destroyed after it. Both board and
    // exit belong directly to window: a path that looks for Esci below PannelloPrincipale leads
    // nowhere.
    Widgetish window{&application, "Principale"};
    Widgetish board{&window, "PannelloPrincipale"};
    Widgetish exit{&window, "Esci"};
    lang::TLanguage language{nullptr, &window, "Language1"};
    std::vector<Event> events;
};

TEST_F(TranslatorTest, PathsResolveThroughOwnersWhateverTheCaseAndBlanks)
{
    translate("principale.ESCI.caption = EXIT\r\n"
              "Principale . Esci . Count = $1F\r\n"
              "Principale.Caption = Window\r\n"
              "Principale.PannelloPrincipale.Esci.Caption = nowhere\r\n"
              "Principale.Esci. = trailing\r\n"
              "Principale.Esci.Missing = lacking\r\n",
              {"Principale.Esci.Caption", "Principale . Esci . Count", "  Principale.Caption\t",
               "Principale.PannelloPrincipale.Esci.Caption", "Principale.Esci.", "Principale.Esci.Missing",
               "", "   "});
    EXPECT_EQ(exit.caption, "EXIT");
    EXPECT_EQ(exit.count, 31);
    EXPECT_EQ(window.caption, "Window");
    EXPECT_EQ(board.caption, "old");
    // onTranslate comes for every resolved path with a value, a missing property too.
    ASSERT_EQ(events.size(), 5u);
    // Events come in the order of the paths. The fourth path does not resolve and the two blank
    // ones are skipped, so index 3 belongs to the path ending in a dot, whose property name is
    // empty.
    EXPECT_EQ(events[0].oldValue, "old");
    EXPECT_EQ(events[1].property, "Count");
    EXPECT_EQ(events[1].oldValue, ""); // not a text property
    EXPECT_EQ(events[3].property, "");
    EXPECT_EQ(events[4].property, "Missing");
    EXPECT_EQ(events[4].oldValue, "");
}

TEST_F(TranslatorTest, EmptyOrMissingValuesChangeNothingAndRaiseNoEvent)
{
    // Caption has an empty value and Count has no line at all; both mean "no translation", so
    // neither a text is cleared nor a number set to zero.
    translate("Principale.Esci.Caption =\r\n", {"Principale.Esci.Caption", "Principale.Esci.Count"});
    EXPECT_EQ(exit.caption, "old");
    EXPECT_EQ(exit.count, 7);
    EXPECT_TRUE(events.empty());
    // A language file that does not exist reads as one without entries, so the run ends without an
    // error.
    language.setLanguageFile(folder.path() + "missing.lng");
    language.Translate();
    EXPECT_EQ(exit.caption, "old");
}

TEST_F(TranslatorTest, QuotedValuesKeepTheirBlanks)
{
    translate("Principale.Esci.Caption = \" ESCI \"\r\n", {"Principale.Esci.Caption"});
    EXPECT_EQ(exit.caption, " ESCI ");
}

TEST_F(TranslatorTest, TheHandlerDecidesWhatIsWritten)
{
    // newValue is passed by reference, and what the handler leaves in it is what is written to the
    // property.
    language.onTranslate = [](lang::TLanguage&, tk::Component&, const std::string&, const std::string&,
                              std::string& newValue) { newValue = "changed " + newValue; };
    translate("Principale.Esci.Caption = EXIT\r\n", {"Principale.Esci.Caption"});
    EXPECT_EQ(exit.caption, "changed EXIT");
}

TEST_F(TranslatorTest, ListValuesSplitBySeparator)
{
    // "a, b,,c," splits into a, b, an empty item and c: items are trimmed, an empty one in the
    // middle is kept, and the separator at the end adds none.
    const struct {
        std::string separator;
        std::string stored;
        QStringList items;
    } cases[] = {
        {",", ",", {"a", "b", "", "c"}},
        {"", ",", {"a", "b", "", "c"}},    // empty stores ","
        {"   ", ",", {"a", "b", "", "c"}}, // blanks only store ","
        {" ; ", " ; ", {"a, b,,c,"}},      // kept as it is: not found in the value
    };
    for (const auto& c : cases) {
        language.setSeparator(c.separator);
        EXPECT_EQ(language.separator(), c.stored);
        // Reset for each row, so that a run that wrote nothing would show up as "kept" and not
        // pass on the previous row's result.
        exit.items = {"kept"};
        translate("Principale.Esci.Items = a, b,,c,\r\n", {"Principale.Esci.Items"});
        EXPECT_EQ(exit.items, c.items) << "separator '" << c.separator << "'";
    }
    // Called directly, an empty separator means no split at all; the replacement by a comma
    // happens in setSeparator.
    EXPECT_EQ(lang::splitListValue("a, b,,c,", ""), std::vector<std::string>{"a, b,,c,"});
    EXPECT_EQ(lang::splitListValue(" a ; b ", " ; "), (std::vector<std::string>{"a", "b"}));
}

TEST_F(TranslatorTest, PropertiesOfOtherKindsAreLeftAlone)
{
    // The file does have a value for this path, but a double is neither text, integer nor list: it
    // is passed over without an error.
    translate("Principale.Esci.Ratio = 2.5\r\n", {"Principale.Esci.Ratio"});
    EXPECT_EQ(exit.ratio, 0.5);
}

TEST_F(TranslatorTest, ABadIntegerStopsTheRunAndKeepsWhatWasWritten)
{
    int before = 0, after = 0;
    language.onBeforeTranslation = [&](lang::TLanguage&) { ++before; };
    language.onAfterTranslation = [&](lang::TLanguage&) { ++after; };
    try {
        translate(
            "Principale.Esci.Caption = EXIT\r\nPrincipale.Esci.Count = 12a\r\nPrincipale.Caption = W\r\n",
            {"Principale.Esci.Caption", "Principale.Esci.Count", "Principale.Caption"});
        ADD_FAILURE() << "no error";
    } catch (const tk::EConvertError& e) {
        EXPECT_EQ(e.message(), "'12a' is not a valid integer value");
    }
    // Nothing is rolled back: the path before the bad number stays written and the one after it is
    // not reached. onAfterTranslation does not come either, so work that must follow every run
    // cannot rely on it.
    EXPECT_EQ(exit.caption, "EXIT");
    EXPECT_EQ(window.caption, "old");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
}

TEST_F(TranslatorTest, ARunOverNoPathsRaisesOnlyTheTwoNotifications)
{
    std::vector<std::string> order;
    language.onBeforeTranslation = [&](lang::TLanguage&) { order.push_back("before"); };
    language.onAfterTranslation = [&](lang::TLanguage&) { order.push_back("after"); };
    // The file has a usable line, yet the list of paths decides what is translated, and it is
    // empty.
    translate("Principale.Esci.Caption = EXIT\r\n", {});
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(events.empty());
}

TEST_F(TranslatorTest, APathWithoutDotsNamesAPropertyOfTheApplication)
{
    // Resolution starts at the application, so with no dot the whole path is the property's name.
    translate("Title = Translated title\r\n", {"Title"});
    EXPECT_EQ(application.title(), "Translated title");
}

TEST_F(TranslatorTest, AHandlerThatShortensTheListEndsTheRun)
{
    language.onTranslate = [this](lang::TLanguage& sender, tk::Component& c, const std::string& property,
                                  const std::string& oldValue, std::string& newValue) {
        events.push_back({c.name(), property, oldValue, newValue});
        // The list is replaced while the run is going through it. The current value is still
        // written, but the next position is past the end of the shorter list, so the run has to
        // check the list's present length at each step.
        sender.setProperties({"Principale.Caption"}); // one path left: the second is gone
    };
    translate("Principale.Caption=new\r\nPrincipale.Esci.Caption=gone\r\n",
              {"Principale.Caption", "Principale.Esci.Caption", "Principale.Caption"});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(window.caption, "new");
    EXPECT_EQ(exit.caption, "old");
}

} // namespace

#include "translator_test.moc"
