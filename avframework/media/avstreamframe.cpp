/*
 * Moves frames and packets between owners: assignment frees the target's old buffer, then takes
 * over the source's.
 */
#include "avframework/media/avstreamframe.h"

extern "C" {
#include <libavcodec/packet.h>
}

StreamFrame &StreamFrame::operator=(StreamFrame &&other) noexcept
{
    if (this != &other) {
        delete[] data;
        data = other.data;
        format = other.format;
        stride = other.stride;
        height = other.height;
        width = other.width;
        size = other.size;
        time = other.time;
        duration = other.duration;
        serial = other.serial;
        colorFlag = other.colorFlag;
        // Leaves the array with one owner, so it is not freed twice.
        other.data = nullptr;
        other.size = 0;
    }
    return *this;
}

StreamPacket &StreamPacket::operator=(StreamPacket &&other) noexcept
{
    if (this != &other) {
        av_packet_free(&packet);
        packet = other.packet;
        serial = other.serial;
        other.packet = nullptr;
    }
    return *this;
}

StreamPacket::~StreamPacket()
{
    // After a move the pointer is null, which av_packet_free accepts.
    av_packet_free(&packet);
}

bool StreamPacket::isEmpty() const
{
    // A packet with side data but no payload still counts as non-empty.
    return packet == nullptr || (packet->data == nullptr && packet->side_data_elems == 0);
}
