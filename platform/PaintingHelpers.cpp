/*
 * Sets the size of Qt's global thread pool, whose threads raster painting uses as helpers.
 */
#include "PaintingHelpers.h"

#include <QThread>
#include <QThreadPool>

namespace platform {

void paintWithOneHelper()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

// Keeps the count found, which the destructor restores.
AllPaintingHelpers::AllPaintingHelpers() : before_(QThreadPool::globalInstance()->maxThreadCount())
{
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

AllPaintingHelpers::~AllPaintingHelpers()
{
    QThreadPool::globalInstance()->setMaxThreadCount(before_);
}

} // namespace platform
