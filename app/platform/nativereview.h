#pragma once

// The store's review prompt. This system is not sold through an application store, so there is no prompt to show:
// the request is scheduled and carried out as the platform would, and logged at debug level. GUI thread.

// Schedules nativeRequestReview on the event loop and returns at once.
void nativeRequestReviewLater();
// Asks for the prompt; here it only logs that there is none.
void nativeRequestReview();
