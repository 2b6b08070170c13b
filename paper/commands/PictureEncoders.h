#pragma once

#include <QImage>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>

// The pictures of a long letter encoded on the machine's cores while the
// next one is drawn, and handed back in the order they were given, so
// that they are written to disk in order by whoever gave them.
namespace paper {

class PictureEncoders {
public:
    // At most `limit` pictures are held at once, each on a core of its own:
    // by default one fewer than the machine has, the drawing's core left.
    explicit PictureEncoders(int limit = defaultLimit());
    // Waits for whatever is still being encoded.
    ~PictureEncoders();
    PictureEncoders(const PictureEncoders&) = delete;
    PictureEncoders& operator=(const PictureEncoders&) = delete;

    static int defaultLimit();

    // Starts encoding `picture`, which is given up here.
    void add(QImage picture, const QString& name);
    bool full() const { return static_cast<int>(pending_.size()) >= limit_; }
    bool empty() const { return pending_.empty(); }

    // How many rows have been encoded so far, of all the pictures added.
    int rowsEncoded() const { return rows_->load(std::memory_order_relaxed); }

    // The PNG of the oldest picture, once encoded, and its pixels, to be
    // drawn over for a later one (fresh pixels cost more to get from the
    // system than to draw); `waiting` is told at once and every twentieth
    // of a second meanwhile, and when it says stop, the wait is given up and
    // false returned. An encoder's failure is raised here.
    bool takeOldest(std::string& png, QImage& pixels, const std::function<bool()>& waiting);

private:
    int limit_;
    std::shared_ptr<std::atomic<int>> rows_ = std::make_shared<std::atomic<int>>(0);
    struct Encoded {
        std::string png;
        QImage pixels;
    };
    std::deque<std::future<Encoded>> pending_;
};

} // namespace paper
