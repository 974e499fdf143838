#pragma once

// Program-wide shared variables. Windows hand values to each other through these, not through
// calls; start-up fills the configuration and settings copies once.

#include "core/money.h"

#include <QLocale>
#include <QString>

// Start-up configuration
extern QLocale ThaiFormatSettings;
extern QString AppFolder;
extern QString DatabaseKind;
extern QString ConnectionString;
extern QString BranchCode;
extern QString OfficeCode;
extern QString CashDrawerPort;
extern QString VatRateText;
extern double VatRate;
extern QString DatabaseVersionText;

// Copies of the settings row
extern QString OfficeTaxId;
extern QString OfficeName;
extern QString OfficeAddress1;
extern QString OfficeAddress2;
extern QString OfficeAddress4;
extern QString OfficeZip;
extern QString OfficeTel;
extern QString OfficeFax;
extern QString OfficeEmail;
extern QString UiLanguage;
extern QString StockSource;
extern double ChequeTop;
extern double ChequeLeft;
extern QString HaveVat;
extern QString VatType;
extern QString SkinRent;

// Per-installation option words that switch print layouts (comma-separated, empty by default).
extern QString CustomerLayouts;

// Login
extern QString LoginName;
extern QString UserType;      // "1" administrator, "2" user
extern QString LoginStaffNo;
extern QString LoginStaffName;
extern bool CanEditSale;

// Document hand-over
extern int DocumentKind;
extern bool DocumentFormIsOpen;
extern QString CurrentDocumentNo;
extern int PrintDocumentKind;
extern int PrintPurpose;
extern QString PrintItemCodeFlag;
extern int PrintPageCount;

// Totals of the current document
extern Money TotalBeforeVat;
extern Money TotalVat;
extern Money TotalBillDiscount;
extern Money TotalAfterDiscount;
extern Money GrandTotal;

// Register modes: "0" from the menu, "1" or "2" as a pick-list
extern QString CustomerRegisterMode;
extern QString SupplierRegisterMode;
extern QString StaffRegisterMode;
extern QString ProductRegisterMode;

// Resets every shared variable to its start value (tests run many start-ups in one process).
void ResetSharedVariables();
