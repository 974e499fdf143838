#pragma once

// A started back office for the main-window and login tests: an installation folder whose
// control file points at the test database, and the main window created on it.

#include "core/sharedvars.h"
#include "coreui/cMAIN.h"
#include "coreui/formregistry.h"
#include "platform/localdb/controlfile.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

struct MenuInstallation {
    QTemporaryDir work;
    QString folder() const { return work.path() + QStringLiteral("/prog/"); }

    static void writeFile(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text);
    }

    // Files and control file for the database of t.
    explicit MenuInstallation(TestDb &t)
    {
        QDir(work.path()).mkpath(QStringLiteral("prog/backup"));
        writeFile(work.filePath(QStringLiteral("app_path.txt")), folder().toUtf8());
        writeFile(folder() + QStringLiteral("App_Database.txt"), t.databaseKind().toUtf8());
        writeFile(folder() + QStringLiteral("App_Branch.txt"), "000");
        writeFile(folder() + QStringLiteral("App_Cash.txt"), "0");
        writeFile(folder() + QStringLiteral("App_Tax.txt"), "7");
        QString err;
        ControlFile::write(folder() + QStringLiteral("data_control.abs"), controlFilePassword(folder()),
                           {{t.databaseKind(), t.connectionString()}}, &err);
    }

    std::unique_ptr<TMAIN> start() { return std::make_unique<TMAIN>(work.path()); }

    // The main window as an administrator sees it: every menu item allowed, at `size`, shown.
    std::unique_ptr<TMAIN> startAsAdministrator(const QSize &size)
    {
        auto main = start();
        for (const QString &name : main->menuItemNames())
            main->setItemAllowed(name, true);
        main->resize(size);
        main->show();
        return main;
    }
};

// Registers a plain window for every key the menu opens, so that every item can be enabled.
inline void registerDummyForms()
{
    for (const QString &key : TMAIN::formKeys())
        FormRegistry::instance().add(key, [key](QWidget *parent) {
            auto *w = new QWidget(parent);
            w->setObjectName(key);
            return w;
        });
}
