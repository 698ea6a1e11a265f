/*
 * Switches a screen's direct children on or off; the Sound variants make that call themselves, so
 * a subclass's override of Open or Close does not run through them.
 */
#include "ui/ScreenUI.h"

#include "core/GlobalHelpers.h"
#include "platform/Transform.h"

void ScreenUI::Awake() { GlobalHelpers::ChangeActiveChildren(transform(), false); }
void ScreenUI::Open() { GlobalHelpers::ChangeActiveChildren(transform(), true); }
void ScreenUI::OpenSound() { GlobalHelpers::ChangeActiveChildren(transform(), true); }
void ScreenUI::Close() { GlobalHelpers::ChangeActiveChildren(transform(), false); }
void ScreenUI::CloseSound() { GlobalHelpers::ChangeActiveChildren(transform(), false); }
