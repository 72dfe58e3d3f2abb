// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroomsettings.h"

namespace classroom {

ClassroomSettings classroomSettingsOf(const tk::SettingsFile& settings)
{
    ClassroomSettings classroom;
    classroom.kiosk = settings.boolean(QStringLiteral("classroom/kiosk")).value_or(false);
    classroom.record = settings.boolean(QStringLiteral("results/record")).value_or(false);
    classroom.server = settings.value(QStringLiteral("results/server")).value_or(QString()).trimmed();
    classroom.keepDays = settings.integer(QStringLiteral("results/keep_days"), 0, 36500).value_or(365);
    return classroom;
}

} // namespace classroom
