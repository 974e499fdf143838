#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

// Windows of later subsystems, by key, so the main window opens them without depending on them.
// app/back/main.cpp lets each library register its forms.
class FormRegistry
{
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;
    static FormRegistry &instance();

    void add(const QString &key, Factory factory);
    bool has(const QString &key) const;
    QWidget *create(const QString &key, QWidget *parent = nullptr) const; // nullptr when unknown
    QStringList keys() const;
    void clear();

private:
    std::map<QString, Factory> m_factories;
};
