#pragma once

#include <QWidget>

class QFileSystemModel;
class QLabel;
class QListView;
class QPushButton;
class QTreeView;

// The product register's picture page: folders, their .jpg files and a preview of the file
// clicked, which the register may take as the product's picture.
class ProductPicturePage : public QWidget
{
    Q_OBJECT
public:
    explicit ProductPicturePage(QWidget *parent = nullptr);

    QPushButton *useButton() const { return m_use; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The folder tree is read when the page is first opened.
    void openFolders();
    // Remembers the file and shows it when it is a readable picture.
    void choose(const QString &path);
    QString chosen() const { return m_chosen; }

signals:
    void fileClicked(const QString &path);
    void useClicked();
    void cancelClicked();

private:
    QTreeView *m_folderTree = nullptr;
    QListView *m_fileList = nullptr;
    QFileSystemModel *m_folders = nullptr, *m_files = nullptr;
    QLabel *m_preview = nullptr;
    QPushButton *m_use = nullptr, *m_cancel = nullptr;
    QString m_chosen;
};
