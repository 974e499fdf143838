#pragma once

#include "printforms/saleslayout.h"

#include <QPointer>

// The short box label: recipient, sender with the salesperson's telephone and the number of
// pieces (the document's remark). It runs over the one line PrintSelectedLine names, which
// prints nothing, so the label is one page whatever the document holds.
class Tfprncover4s : public SalesLayoutForm
{
    Q_OBJECT
public:
    explicit Tfprncover4s(QObject *parent = nullptr);

protected:
    void QuickRep1BeforePrint(ReportForm &report, bool &printReport) override;
    void afterSetUp() override;

private:
    std::shared_ptr<MemoryDataSet> m_selected;
};

extern QPointer<Tfprncover4s> fprncover4s;
