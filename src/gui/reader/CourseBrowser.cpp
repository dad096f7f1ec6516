#include "gui/reader/CourseBrowser.h"

#include "core/common/DataPath.h"
#include "core/reader/CoursePage.h"

#include <QFileInfo>

namespace {

// A local file named with other letter case than it has on disk, as pages
// written on Windows link their pictures.
QString existingPath(const QString& path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    return datapath::resolve(existingPath(info.path()), info.fileName());
}

QString messageHtml(const QString& text)
{
    return QStringLiteral("<p style=\"margin:24px;font-size:13pt;\">%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

CourseBrowser::CourseBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

void CourseBrowser::showFile(const QString& path)
{
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        const Result<QString> text = readPlainPage(path);
        if (text)
            setPlainText(*text);
        else
            showMessage(text.failure().message);
        return;
    }
    if (!QFileInfo::exists(path)) {
        showMessage(readPageFile(path).failure().message);
        return;
    }
    setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
}

void CourseBrowser::showMessage(const QString& text)
{
    setHtml(messageHtml(text));
}

QVariant CourseBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    const Result<QByteArray> bytes = readPageFile(existingPath(url.toLocalFile()));
    if (type != QTextDocument::HtmlResource)
        return bytes ? QVariant(*bytes) : QVariant();
    return bytes ? decodePage(*bytes) : messageHtml(bytes.failure().message);
}
