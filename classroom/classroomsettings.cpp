// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroomsettings.h"

#include "settings/keys.h"

namespace classroom {

ClassroomSettings classroomSettingsOf(const tk::SettingsFile& file)
{
    ClassroomSettings classroom;
    classroom.kiosk = settings::valueOf(file, settings::kKiosk);
    classroom.record = settings::valueOf(file, settings::kRecordResults);
    classroom.server = settings::valueOf(file, settings::kResultsServer);
    classroom.keepDays = settings::valueOf(file, settings::kKeepResultsDays);
    return classroom;
}

} // namespace classroom
