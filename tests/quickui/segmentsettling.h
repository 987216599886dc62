#pragma once

class QuickMainController;

namespace KlzTest {

// Whether every segment of the controller's open project has loaded or failed to load. GUI thread.
bool allSegmentsSettled(QuickMainController *controller);

} // namespace KlzTest
