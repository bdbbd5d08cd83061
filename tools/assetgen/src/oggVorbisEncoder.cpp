/*
 * Encodes a waveform in memory by feeding it block by block through libvorbis and collecting the
 * finished Ogg pages in a byte writer. Samples go into the analysis state, come out as blocks,
 * become packets through the bitrate engine and are gathered into pages by the Ogg stream. One
 * encoder object owns all of that state for one file. Its calls must come in order: the headers
 * once, then the frames from first to last, then the finish.
 */
#include "oggVorbisEncoder.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vorbis/vorbisenc.h>

namespace assetgen
{
    namespace
    {
        // Frames handed to the encoder at a time.
        const size_t kBlockFrames = 1024;
        const float kLowestQuality = -0.1f;
        const float kBestQuality = 1.f;

        // The encoder's state, in the order libvorbis builds it up and torn
        // down in reverse.
        class cEncoderState
        {
        public:
            cEncoderState(const cWaveform& _sound, float _quality, int _serialNumber)
            {
                // The later structures build on the earlier ones: the analysis state keeps a
                // pointer to mInfo, and the block one to mDsp.
                vorbis_info_init(&mInfo);
                if (vorbis_encode_init_vbr(&mInfo, long(_sound.channels()), long(_sound.sampleRate()),
                                           _quality) != 0)
                {
                    // A constructor that throws never gets its destructor run, so what has been
                    // set up so far is released here by hand.
                    vorbis_info_clear(&mInfo);
                    throw std::invalid_argument("the Vorbis encoder refuses " +
                                                std::to_string(_sound.channels()) + " channels at " +
                                                std::to_string(_sound.sampleRate()) + " Hz, quality " +
                                                std::to_string(_quality));
                }
                vorbis_comment_init(&mComment);
                vorbis_analysis_init(&mDsp, &mInfo);
                vorbis_block_init(&mDsp, &mBlock);
                ogg_stream_init(&mStream, _serialNumber);
            }

            ~cEncoderState()
            {
                ogg_stream_clear(&mStream);
                vorbis_block_clear(&mBlock);
                vorbis_dsp_clear(&mDsp);
                vorbis_comment_clear(&mComment);
                vorbis_info_clear(&mInfo);
            }

            // The library structures own heap memory and point at each other, so a copy would
            // point into the original and free the same memory twice.
            cEncoderState(const cEncoderState&) = delete;
            cEncoderState& operator=(const cEncoderState&) = delete;

            // The three header packets, alone on their pages as the format asks.
            void writeHeaders(cByteWriter& _out)
            {
                ogg_packet identification, comment, codebooks;
                vorbis_analysis_headerout(&mDsp, &mComment, &identification, &comment, &codebooks);
                ogg_stream_packetin(&mStream, &identification);
                ogg_stream_packetin(&mStream, &comment);
                ogg_stream_packetin(&mStream, &codebooks);
                // Flushing closes the page even though it is not full, so the first audio packet
                // starts on a fresh one.
                writePages(_out, true);
            }

            void writeFrames(cByteWriter& _out, const cWaveform& _sound, size_t _first, size_t _count)
            {
                // The library lends one float array per channel with room for _count samples. The
                // request has to be made anew for every block, as the arrays may move.
                float** buffer = vorbis_analysis_buffer(&mDsp, int(_count));
                for (uint32_t channel = 0; channel < _sound.channels(); ++channel)
                    for (size_t i = 0; i < _count; ++i)
                        buffer[channel][i] = _sound.sample(channel, _first + i);
                // Only this call makes the samples count as input; after it the encoder may have
                // no block ready, one, or several.
                vorbis_analysis_wrote(&mDsp, int(_count));
                drain(_out);
            }

            // Marks the end of the sound and writes what is left.
            void finish(cByteWriter& _out)
            {
                // A count of 0 tells libvorbis that the input is over. It then pads the last block
                // itself, marks the last packet as the end of the stream and sets its position so
                // that the padding is not played.
                vorbis_analysis_wrote(&mDsp, 0);
                drain(_out);
                writePages(_out, true);
            }

        private:
            // Encodes every block the encoder has ready and pages the packets.
            void drain(cByteWriter& _out)
            {
                ogg_packet packet;
                while (vorbis_analysis_blockout(&mDsp, &mBlock) == 1)
                {
                    // No packet is taken here because the block goes through the bitrate engine,
                    // which hands its packets out in the loop below.
                    vorbis_analysis(&mBlock, nullptr);
                    vorbis_bitrate_addblock(&mBlock);
                    while (vorbis_bitrate_flushpacket(&mDsp, &packet) == 1)
                    {
                        ogg_stream_packetin(&mStream, &packet);
                        writePages(_out, false);
                    }
                }
            }

            // Full pages only, or with _flush everything the stream holds.
            void writePages(cByteWriter& _out, bool _flush)
            {
                ogg_page page;
                // Both calls return 0 once there is no page to give. The page only points into the
                // stream's own memory, so its header and body are copied out before the next call.
                while (_flush ? ogg_stream_flush(&mStream, &page) : ogg_stream_pageout(&mStream, &page))
                {
                    _out.putBytes(tBytes(page.header, page.header + page.header_len));
                    _out.putBytes(tBytes(page.body, page.body + page.body_len));
                }
            }

            vorbis_info mInfo;
            vorbis_comment mComment;
            vorbis_dsp_state mDsp;
            vorbis_block mBlock;
            ogg_stream_state mStream;
        };
    }

    tBytes encodeOggVorbis(const cWaveform& _sound, float _quality, int _serialNumber)
    {
        if (_sound.frames() == 0)
            throw std::invalid_argument("an Ogg Vorbis file needs at least one frame");
        // Written as a negated range test so that NaN, for which every comparison is false, is
        // refused too.
        if (!(_quality >= kLowestQuality && _quality <= kBestQuality))
            throw std::invalid_argument("Vorbis quality " + std::to_string(_quality) + " is outside [-0.1, 1]");
        cEncoderState encoder(_sound, _quality, _serialNumber);
        cByteWriter file;
        encoder.writeHeaders(file);
        // The last block takes what remains: 2500 frames go in as 1024, 1024 and 452. It must not
        // be empty, as a count of 0 would end the stream.
        for (size_t first = 0; first < _sound.frames(); first += kBlockFrames)
            encoder.writeFrames(file, _sound, first, std::min(kBlockFrames, _sound.frames() - first));
        encoder.finish(file);
        return file.release();
    }
}
