/*
 * Builds the screenshot's path from the data folder, and its URL from that path.
 */
#include "capture/ScreenshotFile.h"

#include "engine/device/Application.h"

std::string ScreenshotFile::Path() { return Engine::Application::PersistentDataPath() + "/" + std::string(Filename); }

std::string ScreenshotFile::URL() { return "file://" + Path(); }
