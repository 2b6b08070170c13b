#include "PictureEncoders.h"

#include "PictureEncoding.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace paper {

namespace {

constexpr std::chrono::milliseconds kToldEvery(50);

} // namespace

PictureEncoders::PictureEncoders(int limit) : limit_(std::max(1, limit)) {}

PictureEncoders::~PictureEncoders()
{
    for (std::future<std::string>& encoding : pending_)
        encoding.wait();
}

int PictureEncoders::defaultLimit()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

void PictureEncoders::add(QImage picture, const QString& name)
{
    // The pixels are let go as soon as they are encoded, not when the
    // bytes are taken.
    pending_.push_back(std::async(std::launch::async,
                                  [picture = std::move(picture), name, rows = rows_]() mutable {
                                      const QImage pixels = std::move(picture);
                                      return pngOf(pixels, name, rows.get());
                                  }));
}

bool PictureEncoders::takeOldest(std::string& png, const std::function<bool()>& waiting)
{
    std::future<std::string>& oldest = pending_.front();
    // Told first, so that a stop is heard even when the picture is ready.
    do {
        if (waiting && !waiting())
            return false;
    } while (oldest.wait_for(kToldEvery) != std::future_status::ready);
    std::future<std::string> done = std::move(oldest);
    pending_.pop_front();
    png = done.get();
    return true;
}

} // namespace paper
