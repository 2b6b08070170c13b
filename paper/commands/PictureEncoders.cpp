/*
 * Keeps a queue of std::async encodings, each on its own thread. add() starts them and
 * takeOldest() collects them oldest first, so pictures come back in the order they went in. The
 * caller checks full() before adding and drains with takeOldest() until empty(). One shared atomic
 * counts rows across all the tasks, and the destructor waits on whatever is left.
 */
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

// A limit below 1 is raised to 1, so an empty queue is never full.
PictureEncoders::PictureEncoders(int limit) : limit_(std::max(1, limit)) {}

PictureEncoders::~PictureEncoders()
{
    for (std::future<Encoded>& encoding : pending_)
        encoding.wait();
}

int PictureEncoders::defaultLimit()
{
    // hardware_concurrency() may return 0. On 8 cores this gives 7, and on 1 or 0 it still gives
    // 1.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
}

void PictureEncoders::add(QImage picture, const QString& name)
{
    pending_.push_back(std::async(std::launch::async,
                                  [picture = std::move(picture), name, rows = rows_]() mutable {
                                      Encoded encoded;
                                      encoded.png = pngOf(picture, name, rows.get());
                                      encoded.pixels = std::move(picture);
                                      return encoded;
                                  }));
}

bool PictureEncoders::takeOldest(std::string& png, QImage& pixels,
                                 const std::function<bool()>& waiting)
{
    // pending_ must not be empty here.
    std::future<Encoded>& oldest = pending_.front();
    // Told first, so that a stop is heard even when the picture is ready.
    do {
        if (waiting && !waiting())
            return false;
    } while (oldest.wait_for(kToldEvery) != std::future_status::ready);
    // Moved out and popped before get(), so an encoder's exception rethrown by get() leaves the
    // queue already past that picture.
    std::future<Encoded> done = std::move(oldest);
    pending_.pop_front();
    Encoded encoded = done.get();
    png = std::move(encoded.png);
    pixels = std::move(encoded.pixels);
    return true;
}

} // namespace paper
