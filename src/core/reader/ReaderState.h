#pragma once

#include <QString>

// What the contents window, the reader and the help window share.
struct ReaderState {
    // Title of the page the reader is to show or shows, untrimmed.
    QString currentPage;
};
