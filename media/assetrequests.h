#pragma once

#include <functional>

// Where the asset services run their asynchronous requests and how they hand results back. Shared by the
// assetservices_*.cpp files only.

// Runs work on the asset request pool: two threads of its own, so that copies and video look-ups are neither
// starved by nor starve the thumbnail jobs on the global pool. Running work is waited for when the application object
// goes (a copy or an extraction is never cut short by the process's end). Any thread.
void AssetRequests_run(std::function<void()> work);

// Runs call on the GUI thread through its event queue, after the calls posted before it; dropped when there is no
// application object (the process is ending). Any thread.
void AssetRequests_deliverOnGuiThread(std::function<void()> call);
