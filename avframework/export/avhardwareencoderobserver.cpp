/*
 * Turns the writer's two delegate messages into calls of one plain function; a null function makes
 * both do nothing, so passing no completion is allowed.
 */
#include "avframework/export/avhardwareencoderobserver.h"

AVHardwareEncoderObserver::AVHardwareEncoderObserver(AVHardwareEncoderCompletion completion, void *user)
    : m_completion(completion), m_user(user)
{
}

void AVHardwareEncoderObserver::encoderDidEncounterError(AVHardwareEncoder *, const AVHardwareEncoderError &error)
{
    if (m_completion)
        m_completion(error.code, m_user);
}

void AVHardwareEncoderObserver::encoderDidFinishWriting(AVHardwareEncoder *)
{
    if (m_completion)
        m_completion(0, m_user);
}
