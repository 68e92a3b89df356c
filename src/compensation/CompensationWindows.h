#pragma once

// Makes the time and compensation windows known by name (once, before start-up).
void registerCompensationWindows();
