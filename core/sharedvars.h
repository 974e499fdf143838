#pragma once

// Program-wide shared variables. Windows hand values to each other through these, not through
// calls; start-up fills the configuration and settings copies once.

#include "core/money.h"

#include <QLocale>
#include <QString>

#include <array>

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
extern QString UserType; // "1" administrator, "2" user
extern QString LoginStaffNo;
extern QString LoginStaffName;
extern bool CanEditSale;

// Document hand-over
extern int DocumentKind;
extern bool DocumentFormIsOpen;
extern QString CurrentDocumentNo;
// The product last chosen in the product finder.
extern QString SearchProductCode;
extern QString SearchProductName;
extern int PrintDocumentKind;
extern int PrintPurposeNumber; // the print purpose by its number (PrintPurpose in printforms/printrequest.h)
extern QString PrintItemCodeFlag;
extern int PrintPageCount;

// Totals of the current document
extern Money TotalBeforeVat;
extern Money TotalVat;
extern Money TotalBillDiscount;
extern Money TotalAfterDiscount;
extern Money GrandTotal;
// Sets the five above at once, as each form that shows totals hands them on.
void setDocumentTotals(Money beforeVat, Money vat, Money billDiscount, Money afterDiscount, Money grand);

// Register modes: "0" from the menu, "1" or "2" as a pick-list
extern QString CustomerRegisterMode;
extern QString SupplierRegisterMode;
extern QString StaffRegisterMode;
extern QString ProductRegisterMode;

// Single-instance flags of the purchase-document and credit-note windows (set at first activation,
// cleared on close); the menu restores an open one instead of creating a second.
extern bool InstockFormIsOpen;
extern bool CreditNoteFormIsOpen;

// Report mode variables the menu sets before it opens a report window.
extern int BestKind;             // 0 most bought, 1 best sold
extern QString ReportBuyOrSale;  // "0" purchases, "1" sales
extern int VatReportSide;        // 0 input VAT, 1 output VAT
extern QString ReportByTimeMode; // the menu always sets "1"

// Point of sale (filled by its start form and its sale screens)
extern QString PosPass;          // copy of POS_PASS: not "0" asks for the salesperson
extern QString TouchMode;        // copy of TOUCH: "1" touch mode
extern int CashPageSetting;      // SKIN_BUSINESS as a whole number: 0 no cash page
extern QString PosConfirm;       // copy of POS_CONFIRM
extern int PrintCopies;          // copy of print_copy
extern int OpenSaleScreen;       // 0 the detailed sale screen, 1 the simple one (the last created)
extern QString KeypadTarget;     // field the on-screen keypad fills
extern bool SalespersonAccepted; // result of the salesperson prompt
extern Money ReceivedAmount;     // cash received and change of the slip being printed; 0 after it
extern Money ChangeAmount;

// The open trade-document form: its kind and the customer of its document.
extern int OpenDocumentKind;
extern QString CurrentCustomerNo;

// Print hand-over, besides CurrentDocumentNo .. GrandTotal above: what the trade-document form
// shows and the print forms print as it is (its VAT text, its amount-due text and amount due),
// the line of a one-line box label, and the credit-note print.
extern QString PrintVatText;       // the document form's VAT figure as shown
extern QString PrintAmountDueText; // grand total less deposit as shown ("##,###,##0.00")
extern Money PrintAmountDue;       // the same amount; the base of the amount in words
extern int PrintSelectedLine;      // `auto` of the line of a one-line box label
extern int NotePrintKind;
extern int NotePrintPurpose;
extern QString CurrentCreditNoteNo;

// Label jobs: the sticker dialog and the usage-label dialog fill these, their sheets read them.
// Positions are numbered row by row, three per row, from the top left (index 0 is position 1).
extern QString LabelBarcode;
extern QString LabelProductName;
extern QString LabelPrice;
extern std::array<bool, 30> LabelPositionSelected;
extern double LabelTopMargin;  // mm
extern double LabelLeftMargin; // mm
extern int LabelShowLines;     // 0 no lines, 1 dotted row lines
extern int LabelShowNamePrice; // 0 symbols only, 1 with name (and price)
extern int LabelTextAlignment; // 0 left, 1 centre, 2 right
extern QString LabelProductNo;
extern int UsageLabelLevel;         // 0..2: how_to1 .. how_to3
extern double UsageLabelTopMargin;  // mm
extern double UsageLabelLeftMargin; // mm

// Resets every shared variable to its start value (tests run many start-ups in one process).
void ResetSharedVariables();
