#pragma once

#include "avframework/export/avhardwareencoder.h"

// The writer's final word for the engine, as a plain function: a result code and the user pointer given with it.
using AVHardwareEncoderCompletion = void (*)(int code, void *user);

// The delegate that the engine's glue gives a movie writer: errors and the end of writing become calls of one
// completion function (the exporter's AVExporter::setEncoderResult). Called on whichever thread the writer sends
// its messages from; it only forwards. Owned by the glue (avhardwareencoder_glue.h).
class AVHardwareEncoderObserver : public AVHardwareEncoderDelegate
{
public:
    AVHardwareEncoderObserver(AVHardwareEncoderCompletion completion, void *user);

    // completion(the error's code, user).
    void encoderDidEncounterError(AVHardwareEncoder *encoder, const AVHardwareEncoderError &error) override;
    // completion(0, user).
    void encoderDidFinishWriting(AVHardwareEncoder *encoder) override;

private:
    AVHardwareEncoderCompletion m_completion;
    void *m_user;
};
