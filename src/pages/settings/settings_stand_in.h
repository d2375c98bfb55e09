// The FM radio and speed-dial settings pages, for the shell code that creates and drives every
// settings page.
#pragma once

#include "pages/settings/device_settings_second_view_controller.h"
#include "pages/settings/device_settings_speed_dial_view_controller.h"
#include "pages/settings/device_settings_view_controller.h"
