#pragma once

class QWidget;

namespace platform {

// A fixed-size window: client area `width` × `height`, no maximise
// button, centred on the screen.
void makeFixedSize(QWidget* window, int width, int height);

void centreOnScreen(QWidget* window);

} // namespace platform
