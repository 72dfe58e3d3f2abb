// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowfixture.h"

#include "toolkit/text.h"

#include <QDir>
#include <QFontMetrics>

namespace {

// The shipped languages, each rendered on the board at the design size and at the
// sizes of common maximised windows: every caption fits inside its control's bevel.
class ShippedCaptionsTest : public WindowTest, public ::testing::WithParamInterface<QSize> {};

// Each language file is loaded into the translator of the same open window, so a later language
// overwrites the captions of the one before, and the widths are measured in the font that the
// layout gave each panel at this size.
TEST_P(ShippedCaptionsTest, FitTheirControls)
{
    const QDir content(CONTENT_DIR);
    const QStringList languageFiles = content.entryList({"*.lng"}, QDir::Files);
    // Without the count, a wrong content folder would leave the loop empty and the test would pass
    // unmeasured.
    ASSERT_EQ(languageFiles.size(), 5);
    open(GetParam());
    for (const QString& file : languageFiles) {
        window().language().setLanguageFile(content.filePath(file));
        window().language().Translate();
        for (const char* name : {"Esci", "Panel32", "Panel34", "Panel35"}) {
            const auto& panel = control<tk::Panel>(name);
            const QString caption = tk::fromWindows1252(panel.caption());
            // An empty caption has width 0 and would pass the width check.
            ASSERT_FALSE(caption.isEmpty()) << file.toStdString() << " " << name;
            const int textWidth = QFontMetrics(panel.font()).horizontalAdvance(caption);
            // A panel 100 pixels wide leaves 98 for its text.
            EXPECT_LE(textWidth, panel.width() - 2)
                << file.toStdString() << ": " << name << " \"" << caption.toStdString() << "\"";
        }
    }
    EXPECT_TRUE(reports.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedCaptionsTest,
                         ::testing::Values(QSize(738, 465), QSize(1280, 770), QSize(1280, 994),
                                           QSize(1920, 1050)),
                         [](const auto& info) {
                             // Yields names such as 738x465; GoogleTest accepts only letters,
                             // digits and underscores here, and the names must be unique.
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace
