#pragma once

// The capture and share components, and the methods content may wire to them.
void RegisterCaptureTypes();
