/*
 * Generates a sine tone and stores it either as Ogg Vorbis, through the Vorbis encoder, or as WAVE
 * bytes put together by hand. Both formats draw on the same sample function, so they carry the
 * same tone. The Ogg path feeds the encoder in blocks and moves its packets through an Ogg stream
 * into pages, which go straight to the file. The WAVE path builds the whole file in memory first,
 * so a test can alter the bytes before writing them.
 */
#include "tezTestSound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>
#include <vorbis/vorbisenc.h>

namespace tez::test
{
    namespace
    {
        const float TONE_HZ = 440.0f;
        const float AMPLITUDE = 0.3f;
        const int ENCODE_BLOCK = 1024;

        // Depends only on the frame's number from the start, so the tone runs on smoothly across
        // encoder blocks.
        float toneSample(long _frame, int _rate)
        {
            return AMPLITUDE * std::sin(2.0f * float(M_PI) * TONE_HZ * float(_frame) / float(_rate));
        }

        void writePages(std::ofstream& _out, ogg_stream_state& _stream, bool _flush)
        {
            ogg_page page;
            // Pageout yields a page only once enough data has gathered, which keeps pages well
            // filled; flush forces out whatever is left, even a short page.
            while (_flush ? ogg_stream_flush(&_stream, &page) : ogg_stream_pageout(&_stream, &page))
            {
                _out.write(reinterpret_cast<const char*>(page.header), page.header_len);
                _out.write(reinterpret_cast<const char*>(page.body), page.body_len);
            }
        }

        // Moves every finished block of the encoder into the Ogg stream.
        void drainEncoder(std::ofstream& _out, vorbis_dsp_state& _dsp, vorbis_block& _block,
                          ogg_stream_state& _stream)
        {
            ogg_packet packet;
            while (vorbis_analysis_blockout(&_dsp, &_block) == 1)
            {
                // No packet is taken here, because the bitrate manager collects the blocks and
                // hands the packets out below.
                vorbis_analysis(&_block, nullptr);
                vorbis_bitrate_addblock(&_block);
                while (vorbis_bitrate_flushpacket(&_dsp, &packet))
                {
                    ogg_stream_packetin(&_stream, &packet);
                    writePages(_out, _stream, false);
                }
            }
        }

        void putLittleEndian(std::string& _bytes, uint32_t _value, int _width)
        {
            // Lowest byte first: 22050 is 0x5622, so a width of 2 gives 22 56 and a width of 4
            // gives 22 56 00 00.
            for (int i = 0; i < _width; ++i)
                _bytes.push_back(char((_value >> (8 * i)) & 0xFF));
        }
    }

    void writeTestOgg(const std::string& _path, float _seconds, int _channels, int _rate)
    {
        std::ofstream out(_path, std::ios::binary);
        vorbis_info info;
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, _channels, _rate, 0.1f) != 0)
            throw std::runtime_error("vorbis encoder refused the format");
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_dsp_state dsp;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block block;
        vorbis_block_init(&dsp, &block);
        ogg_stream_state stream;
        ogg_stream_init(&stream, 1);

        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &commentHeader);
        ogg_stream_packetin(&stream, &codeHeader);
        // Flushed so that the audio starts on a fresh page after the three headers, as the Vorbis
        // format requires.
        writePages(out, stream, true);

        long frames = long(_seconds * float(_rate));
        for (long done = 0; done < frames;)
        {
            // The last block takes the remainder: 0.5 s at 22050 Hz is 11025 frames, ten blocks of
            // 1024 and one of 785.
            int count = int(std::min<long>(ENCODE_BLOCK, frames - done));
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < _channels; ++c)
                    buffer[c][i] = toneSample(done + i, _rate);
            vorbis_analysis_wrote(&dsp, count);
            drainEncoder(out, dsp, block, stream);
            done += count;
        }
        // A count of zero tells the encoder that the input has ended. It then releases the blocks
        // it was holding back and marks the last packet as the end of the stream.
        vorbis_analysis_wrote(&dsp, 0);
        drainEncoder(out, dsp, block, stream);
        writePages(out, stream, true);

        // Cleared in reverse order of set-up, as the encoder state refers to the format info until
        // it is cleared itself.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    std::string testWavBytes(float _seconds, int _channels, int _rate, int _bits)
    {
        uint32_t frames = uint32_t(_seconds * float(_rate));
        uint32_t frameBytes = uint32_t(_channels * _bits / 8);
        std::string bytes = "RIFF";
        // The size leaves out the first 8 bytes. One second of mono 16-bit sound at 22050 Hz has
        // 44100 data bytes, so 44136 is stored here and the file is 44144 bytes long.
        putLittleEndian(bytes, 36 + frames * frameBytes, 4);
        bytes += "WAVEfmt ";
        putLittleEndian(bytes, 16, 4);
        // Format tag 1 means uncompressed PCM.
        putLittleEndian(bytes, 1, 2);
        putLittleEndian(bytes, uint32_t(_channels), 2);
        putLittleEndian(bytes, uint32_t(_rate), 4);
        putLittleEndian(bytes, uint32_t(_rate) * frameBytes, 4);
        putLittleEndian(bytes, frameBytes, 2);
        putLittleEndian(bytes, uint32_t(_bits), 2);
        bytes += "data";
        putLittleEndian(bytes, frames * frameBytes, 4);
        for (uint32_t frame = 0; frame < frames; ++frame)
        {
            float sample = toneSample(long(frame), _rate);
            for (int c = 0; c < _channels; ++c)
            {
                // 8-bit samples are unsigned around 128, so this tone runs from 90 to 166; 16-bit
                // samples are signed and reach about 9830 either way. Any width but 8 writes two
                // bytes, so _bits must be 8 or 16 to agree with the header.
                if (_bits == 8)
                    bytes.push_back(char(uint8_t(128 + int(sample * 127.0f))));
                else
                    putLittleEndian(bytes, uint32_t(uint16_t(int16_t(sample * 32767.0f))), 2);
            }
        }
        return bytes;
    }

    void writeTestWav(const std::string& _path, float _seconds, int _channels, int _rate, int _bits)
    {
        writeBytes(_path, testWavBytes(_seconds, _channels, _rate, _bits));
    }

    void writeBytes(const std::string& _path, const std::string& _bytes)
    {
        // Binary mode keeps bytes that look like line ends from being translated on Windows.
        std::ofstream out(_path, std::ios::binary);
        out.write(_bytes.data(), std::streamsize(_bytes.size()));
    }
}
