/*
 * Keeps one process-wide map from a key to a function that builds a window, so a caller can open a
 * form knowing nothing but its key.
 */
#include "coreui/formregistry.h"

FormRegistry &FormRegistry::instance()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::add(const QString &key, Factory factory)
{
    // Adding a key again replaces its earlier factory.
    m_factories[key] = std::move(factory);
}

bool FormRegistry::has(const QString &key) const
{
    return m_factories.count(key) != 0;
}

QWidget *FormRegistry::create(const QString &key, QWidget *parent) const
{
    auto it = m_factories.find(key);
    return it == m_factories.end() ? nullptr : it->second(parent);
}

QStringList FormRegistry::keys() const
{
    QStringList out;
    for (const auto &kv : m_factories)
        out << kv.first;
    return out;
}

void FormRegistry::clear()
{
    m_factories.clear();
}
