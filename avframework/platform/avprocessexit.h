#pragma once

// The end of every process of ours: the editor, its tools, benchmarks and tests.
//
// Qt Multimedia's sound server client (its PulseAudio plugin) is a static object of the plugin that, when the
// process runs the static destructors at exit, disconnects from the server without holding the lock of its own main
// loop, whose thread is still running: a sink or source event arriving meanwhile (a stream that just ended turns
// the sink idle) is dispatched on the context being torn down, and the client library aborts ("Assertion 'pd'
// failed", "io_events_please_scan == 0", ...). Any process that ever asked Qt for an audio device, output or input
// can end that way, whatever it did before. So the process ends here instead, once main's own objects are gone (the
// application object has waited for Qt's global thread pool and run its post routines as it went): the C streams
// are flushed and the process ends without running the libraries' static teardown.
//
// Main thread only, after the application object has been destroyed. Sanitizer builds exit normally, so that the
// sanitizers' reports at exit still come.
[[noreturn]] void AVProcess_Exit(int status);
