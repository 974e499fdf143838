/*
 * Lays out a folder tree, a list of .jpg files and a fixed-size preview, with one file-system
 * model for the folders and another for the files. Clicking a folder re-roots the file list;
 * clicking a file only emits fileClicked(), and the preview changes when choose() is called. The
 * two buttons likewise just emit signals.
 */
#include "masterdata/productpicturepage.h"

#include "coreui/widgetfactory.h"
#include "masterdata/productview.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

ProductPicturePage::ProductPicturePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tab_picture"));
    auto *l = new QHBoxLayout(this);
    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folderTree = new QTreeView(this);
    m_folderTree->setObjectName(QStringLiteral("FolderList"));
    m_folderTree->setModel(m_folders);
    // QFileSystemModel has four columns; hiding 1 to 3 leaves just the name.
    for (int c = 1; c < 4; ++c)
        m_folderTree->hideColumn(c);
    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    m_files->setNameFilters(QStringList{"*.jpg"});
    // Files that miss the name filter are hidden; by default they would stay listed but greyed
    // out.
    m_files->setNameFilterDisables(false);
    m_fileList = new QListView(this);
    m_fileList->setObjectName(QStringLiteral("FileList"));
    m_fileList->setModel(m_files);
    l->addWidget(m_folderTree, 1);
    l->addWidget(m_fileList, 1);
    auto *right = new QVBoxLayout;
    m_preview = Widgets::label(this, QStringLiteral("PreviewBox"), QString());
    m_preview->setFixedSize(240, 200);
    m_preview->setScaledContents(true);
    m_preview->setFrameShape(QFrame::StyledPanel);
    right->addWidget(m_preview);
    m_use = Widgets::button(this, QStringLiteral("UsePictureButton"), QStringLiteral("กลับ/ใช้รูปนี้"));
    m_cancel = Widgets::button(this, QStringLiteral("PictureCancelButton"), QStringLiteral("กลับ/ยกเลิก"));
    right->addWidget(m_use);
    right->addWidget(m_cancel);
    right->addStretch(1);
    l->addLayout(right);
    connect(m_folderTree, &QTreeView::clicked, this, [this](const QModelIndex &i) {
        const QString dir = m_folders->filePath(i);
        // setRootPath() returns the folder's index in m_files; the clicked index belongs to
        // m_folders and means nothing to this list.
        m_fileList->setRootIndex(m_files->setRootPath(dir));
    });
    connect(m_fileList, &QListView::clicked, this,
            [this](const QModelIndex &i) { emit fileClicked(m_files->filePath(i)); });
    connect(m_use, &QPushButton::clicked, this, &ProductPicturePage::useClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ProductPicturePage::cancelClicked);
}

void ProductPicturePage::openFolders()
{
    if (!m_folders->rootPath().size())
        m_folders->setRootPath(QString());
}

void ProductPicturePage::choose(const QString &path)
{
    m_chosen = path;
    QPixmap p;
    if (ProductPicture::isReadableImage(path))
        p.load(path);
    // For an unreadable file p is still null, which empties the preview, so the previous picture
    // does not stay beside the new path.
    m_preview->setPixmap(p);
}
