/*
 * Sharing goes straight to the native plugin, with no text.
 */
#include "capture/PhotoShare.h"

#include "capture/WrenSharePlugin.h"

void PhotoShare::Share(const std::string& photoUrl) { WrenSharePlugin::_shareURLWithText(std::nullopt, photoUrl); }
