-- Tandoro business database: SQL Server (2012 or later).
-- The same tables and columns as the other two schema files, keep them in step.
-- One statement per line-ending semicolon, double-dash comments only (a loader splits on it).
-- Money, quantities and rates NUMERIC(18,4), dates are "dd/mm/yyyy" text with a Buddhist-era year.
-- Text columns are NVARCHAR so Thai text survives whatever the database collation is.

-- Settings row: exactly one row, OF_ID 1.
CREATE TABLE kelvosys (
    OF_ID         SMALLINT NOT NULL PRIMARY KEY,
    OF_DEFAULT    NVARCHAR(1),
    OF_NO         NVARCHAR(3),
    OF_NAME       NVARCHAR(80),
    OF_BRANCH     NVARCHAR(80),
    OF_ADD1       NVARCHAR(80),
    OF_ADD2       NVARCHAR(80),
    OF_ADD3       NVARCHAR(80),
    OF_ADD4       NVARCHAR(80),
    OF_ZIP        NVARCHAR(5),
    OF_ADD5       NVARCHAR(1),
    OF_TAXID      NVARCHAR(13),
    OF_TEL        NVARCHAR(25),
    OF_FAX        NVARCHAR(25),
    OF_EMAIL      NVARCHAR(50),
    OF_PHEAD      NVARCHAR(1),
    OF_STATE      NVARCHAR(1),
    PREFIX0       NVARCHAR(4),
    PREFIX1       NVARCHAR(4),
    PREFIX2       NVARCHAR(4),
    PREFIX3       NVARCHAR(4),
    PREFIX4       NVARCHAR(4),
    PREFIX5       NVARCHAR(4),
    PREFIX6       NVARCHAR(4),
    PREFIX7       NVARCHAR(4),
    PREFIX8       NVARCHAR(4),
    PREFIX9       NVARCHAR(4),
    LINE1         NVARCHAR(1),
    LINE2         NVARCHAR(1),
    LINE3         NVARCHAR(1),
    LINE4         NVARCHAR(1),
    LINE5         NVARCHAR(2),
    LINE6         NVARCHAR(2),
    VIEW1         NVARCHAR(1),
    VIEW2         NVARCHAR(1),
    VIEW3         NVARCHAR(1),
    VIEW4         NVARCHAR(1),
    HEAD1         NVARCHAR(80),
    HEAD2         NVARCHAR(80),
    HEAD3         NVARCHAR(80),
    HEAD4         NVARCHAR(80),
    FOOT1         NVARCHAR(80),
    FOOT2         NVARCHAR(80),
    FOOT3         NVARCHAR(80),
    FOOT4         NVARCHAR(80),
    PRN_TOP       NUMERIC(18,4),
    PRN_LEFT      NUMERIC(18,4),
    PRN_PREVIEW   NVARCHAR(1),
    PRN_LOGO      NVARCHAR(1),
    COM_PORT      NVARCHAR(1),
    SKIN_BUSINESS NVARCHAR(1),
    SKIN_SERVICE  NVARCHAR(1),
    SKIN_RENT     NVARCHAR(1),
    HAVE_VAT      NVARCHAR(1),
    TYPE_VAT      NVARCHAR(1),
    APP_PATH      NVARCHAR(100),
    PACK          NVARCHAR(20),
    POS_CHK_STK   NVARCHAR(1),
    POS_PRINT     NVARCHAR(1),
    HIDE_DATE     NVARCHAR(1),
    OS            NVARCHAR(1),
    LANGQUE       NVARCHAR(1),
    FG_STOCK      NVARCHAR(1),
    LINE9         NVARCHAR(1),
    PRN_C_TOP     NUMERIC(18,4),
    PRN_C_LEFT    NUMERIC(18,4),
    CHEQUE_TOP    NUMERIC(18,4),
    CHEQUE_LEFT   NUMERIC(18,4),
    PRINT_COPY    INT,
    POS_CONFIRM   NVARCHAR(1),
    CTRL_STK      NVARCHAR(1),
    AUTO_MIX      NVARCHAR(1),
    POS_PASS      NVARCHAR(1),
    TOUCH         NVARCHAR(1),
    FG_SN         NVARCHAR(1),
    OF_VERSION    NVARCHAR(10),
    OF_MENU       VARBINARY(MAX),
    OF_LOGO       VARBINARY(MAX)
);

-- Number series: one row, QUE_ID 1, each series column holds the whole last number.
CREATE TABLE que (
    QUE_ID     SMALLINT NOT NULL PRIMARY KEY,
    OF_NO      NVARCHAR(2),
    QUE_SRV_N  NVARCHAR(11),
    QUE_SRV_V  NVARCHAR(11),
    QUE_ORD_N  NVARCHAR(11),
    QUE_ORD_V  NVARCHAR(11),
    QUE_QUO_N  NVARCHAR(11),
    QUE_QUO_V  NVARCHAR(11),
    QUE_INV_N  NVARCHAR(11),
    QUE_INV_V  NVARCHAR(11),
    QUE_QUO2_N NVARCHAR(11),
    QUE_QUO2_V NVARCHAR(11),
    QUE_REN_N  NVARCHAR(11),
    QUE_REN_V  NVARCHAR(11),
    QUE_RET_N  NVARCHAR(11),
    QUE_RET_V  NVARCHAR(11),
    RENT_ORD_N NVARCHAR(11),
    RENT_ORD_V NVARCHAR(11),
    SERV_ORD_N NVARCHAR(11),
    SERV_ORD_V NVARCHAR(11)
);

-- Users and their thirty rights (1 granted, 0 not). passwd is wide enough for a salted hash.
CREATE TABLE market (
    usrname   NVARCHAR(16),
    passwd    NVARCHAR(200),
    name      NVARCHAR(80),
    position  NVARCHAR(20),
    per_no    NVARCHAR(10),
    type_user NVARCHAR(1),
    ac1       INT,
    ac2       INT,
    ac3       INT,
    ac4       INT,
    ac5       INT,
    ac6       INT,
    ac7       INT,
    ac8       INT,
    ac9       INT,
    ac10      INT,
    ac11      INT,
    ac12      INT,
    ac13      INT,
    ac14      INT,
    ac15      INT,
    ac16      INT,
    ac17      INT,
    ac18      INT,
    ac19      INT,
    ac20      INT,
    ac21      INT,
    ac22      INT,
    ac23      INT,
    ac24      INT,
    ac25      INT,
    ac26      INT,
    ac27      INT,
    ac28      INT,
    ac29      INT,
    ac30      INT
);

-- Products: PRO_NO is the product code, usually the EAN-13 barcode.
CREATE TABLE product (
    PRO_NO       NVARCHAR(15) NOT NULL PRIMARY KEY,
    PRO_NAME     NVARCHAR(50),
    ATTRIB       NVARCHAR(20),
    PRO_GROUP    NVARCHAR(5),
    PRO_BPRICE   NUMERIC(18,4),
    PRO_SPRICE   NUMERIC(18,4),
    PRO_RPRICE   NUMERIC(18,4),
    EARN         NUMERIC(18,4),
    FINE         NUMERIC(18,4),
    F_VAT        NVARCHAR(1),
    WARN_TERM    NVARCHAR(10),
    PRO_TOTAL    NUMERIC(18,4),
    PRO_UNIT     NVARCHAR(10),
    PRO_PACK     NVARCHAR(15),
    PRO_RORDER   NUMERIC(18,4),
    LAST_BUY     NVARCHAR(10),
    LAST_SALE    NVARCHAR(10),
    INV_NO       NVARCHAR(11),
    FP           NVARCHAR(1),
    PRO_SP2      NUMERIC(18,4),
    PRO_SP3      NUMERIC(18,4),
    PRO_SP4      NUMERIC(18,4),
    PRO_SP5      NUMERIC(18,4),
    CUT_STOCK    NVARCHAR(1),
    TAX_RATE     NUMERIC(18,4),
    PRO_BRAND    NVARCHAR(40),
    PRO_TYPE     NVARCHAR(100),
    PRO_FUNCTION NVARCHAR(40),
    PRO_SEARCH   NVARCHAR(100),
    lot_default  NVARCHAR(40),
    scale1       NUMERIC(18,4),
    scale2       NUMERIC(18,4),
    scale3       NUMERIC(18,4),
    scale4       NUMERIC(18,4),
    scale5       NUMERIC(18,4),
    pro_mix      NVARCHAR(3),
    scale1_mix   NUMERIC(18,4),
    scale2_mix   NUMERIC(18,4),
    scale3_mix   NUMERIC(18,4),
    scale4_mix   NUMERIC(18,4),
    scale5_mix   NUMERIC(18,4),
    price1_mix   NUMERIC(18,4),
    price2_mix   NUMERIC(18,4),
    price3_mix   NUMERIC(18,4),
    price4_mix   NUMERIC(18,4),
    price5_mix   NUMERIC(18,4),
    how_no       NVARCHAR(5),
    TYPE_PRICE   NVARCHAR(1),
    INVEN_NO     NVARCHAR(100)
);

-- Quantity thresholds of the five price levels: one row.
CREATE TABLE scale (
    AUTO   INT IDENTITY(1,1) PRIMARY KEY,
    SCALE1 NUMERIC(18,4),
    SCALE2 NUMERIC(18,4),
    SCALE3 NUMERIC(18,4),
    SCALE4 NUMERIC(18,4),
    SCALE5 NUMERIC(18,4),
    SCALE6 NUMERIC(18,4),
    SCALE7 NUMERIC(18,4),
    SCALE8 NUMERIC(18,4),
    ATTRIB NVARCHAR(20)
);

-- Mixed-item price tiers, one row per group pro_mix.
CREATE TABLE scale_mix (
    auto       INT IDENTITY(1,1) PRIMARY KEY,
    pro_mix    NVARCHAR(5),
    attrib     NVARCHAR(40),
    pro_qty1   NUMERIC(18,4),
    pro_qty2   NUMERIC(18,4),
    pro_qty3   NUMERIC(18,4),
    pro_price1 NUMERIC(18,4),
    pro_price2 NUMERIC(18,4),
    pro_price3 NUMERIC(18,4),
    pro_qty4   NUMERIC(18,4),
    pro_price4 NUMERIC(18,4),
    pro_qty5   NUMERIC(18,4),
    pro_price5 NUMERIC(18,4)
);

-- Customers, "0" is the walk-in customer.
CREATE TABLE customer (
    CUST_NO       NVARCHAR(10) NOT NULL PRIMARY KEY,
    CUST_FLAG     NVARCHAR(1),
    CUST_HEAD     NVARCHAR(6),
    CUST_NAME     NVARCHAR(100),
    CUST_CARD     NVARCHAR(13),
    CUST_BIRTH    NVARCHAR(10),
    CUST_ATTN     NVARCHAR(50),
    CUST_ADD1     NVARCHAR(80),
    CUST_ADD2     NVARCHAR(80),
    CUST_ADD3     NVARCHAR(80),
    CUST_ADD4     NVARCHAR(80),
    CUST_ADD5     NVARCHAR(1),
    CUST_ZIP      NVARCHAR(5),
    CUST_TEL      NVARCHAR(25),
    CUST_FAX      NVARCHAR(25),
    cust_email    NVARCHAR(100),
    CUST_CRE      NVARCHAR(10),
    CUST_DISC     NUMERIC(18,4),
    CUST_GROUP    NVARCHAR(1),
    cust_favorite NVARCHAR(MAX),
    CUST_START    NVARCHAR(10),
    CUST_END      NVARCHAR(10)
);

-- Suppliers (the customer layout without e-mail and favourites).
CREATE TABLE supply (
    CUST_NO    NVARCHAR(10) NOT NULL PRIMARY KEY,
    CUST_FLAG  NVARCHAR(1),
    CUST_HEAD  NVARCHAR(6),
    CUST_NAME  NVARCHAR(100),
    CUST_CARD  NVARCHAR(13),
    CUST_BIRTH NVARCHAR(10),
    CUST_ATTN  NVARCHAR(50),
    CUST_ADD1  NVARCHAR(80),
    CUST_ADD2  NVARCHAR(80),
    CUST_ADD3  NVARCHAR(80),
    CUST_ADD4  NVARCHAR(80),
    CUST_ADD5  NVARCHAR(1),
    CUST_ZIP   NVARCHAR(5),
    CUST_TEL   NVARCHAR(25),
    CUST_FAX   NVARCHAR(25),
    CUST_CRE   NVARCHAR(10),
    CUST_DISC  NUMERIC(18,4),
    CUST_GROUP NVARCHAR(5)
);

-- Staff (salespeople), market.per_no refers to SALE_NO.
CREATE TABLE sale (
    SALE_NO   NVARCHAR(10) NOT NULL PRIMARY KEY,
    SALE_NAME NVARCHAR(80),
    SALE_ADD1 NVARCHAR(80),
    SALE_ADD2 NVARCHAR(80),
    SALE_ADD3 NVARCHAR(80),
    SALE_ADD4 NVARCHAR(80),
    SALE_ZIP  NVARCHAR(5),
    SALE_TEL  NVARCHAR(25),
    DIV_NO    NVARCHAR(3),
    SALARY    NUMERIC(18,4),
    SALE_COM  NUMERIC(18,4)
);

-- Product sets.
CREATE TABLE suit (
    SUIT_NO   NVARCHAR(15) NOT NULL PRIMARY KEY,
    SUIT_NAME NVARCHAR(80)
);

-- Lines of a product set.
CREATE TABLE suit1 (
    AUTO       INT IDENTITY(1,1) PRIMARY KEY,
    SUIT_NO    NVARCHAR(15),
    PRO_NO     NVARCHAR(15),
    PRO_NAME   NVARCHAR(50),
    PRO_QTY    NUMERIC(18,4),
    PRO_UNIT   NVARCHAR(10),
    PRO_GROUP  NVARCHAR(5),
    EARN       NUMERIC(18,4),
    WARN_DATE  NVARCHAR(10),
    UNIT_PRICE NUMERIC(18,4),
    DISCOUNT   NUMERIC(18,4),
    [SUM]        NUMERIC(18,4),
    TAX_RATE   NUMERIC(18,4),
    TAX        NUMERIC(18,4),
    TOTAL      NUMERIC(18,4),
    CUT_STOCK  NVARCHAR(1),
    STK_POST   NUMERIC(18,4)
);

-- Usage instructions.
CREATE TABLE how (
    HOW_NO   NVARCHAR(5) NOT NULL PRIMARY KEY,
    HOW_TYPE NVARCHAR(20),
    HOW_TO1  NVARCHAR(100),
    HOW_TO2  NVARCHAR(100),
    HOW_TO3  NVARCHAR(100),
    HOW_TO4  NVARCHAR(100)
);

-- Quick-sale keys "001".."028": rows are seeded, never inserted by the programs.
CREATE TABLE declare_product (
    DE_NO       NVARCHAR(3) NOT NULL PRIMARY KEY,
    DE_SHOW     NVARCHAR(3),
    DE_PICT     NVARCHAR(17),
    DE_ALIASE   NVARCHAR(15),
    DE_PRO_NO   NVARCHAR(15),
    DE_PRO_NAME NVARCHAR(50)
);

-- Sales (kinds 1, 2) and credit notes (kind 0): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE invoice (
    inv_no     NVARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      NVARCHAR(3),
    ret_no     NVARCHAR(11),
    ref_bill   NVARCHAR(11),
    p_bill     NVARCHAR(30),
    inv_type   NVARCHAR(1),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    warn_date  NVARCHAR(10),
    ret_date   NVARCHAR(10),
    cust_no    NVARCHAR(10),
    cust_name  NVARCHAR(100),
    cust_card  NVARCHAR(13),
    cust_birth NVARCHAR(10),
    sale_no    NVARCHAR(13),
    sale_name  NVARCHAR(80),
    ref_order  NVARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   NVARCHAR(10),
    get_bill   NVARCHAR(10),
    fg_bill    SMALLINT,
    get_money  NVARCHAR(10),
    fg_money   SMALLINT,
    money_ok   NVARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   NVARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         NVARCHAR(1),
    fg_end     NVARCHAR(1),
    fg_bye     NVARCHAR(1),
    remark     NVARCHAR(120),
    id_code1   NVARCHAR(20),
    id_code2   NVARCHAR(20),
    id_code3   NVARCHAR(20),
    id_code4   NVARCHAR(20)
);

-- Sales (kinds 1, 2) and credit notes (kind 0): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE invoice1 (
    auto       INT IDENTITY(1,1) PRIMARY KEY,
    inv_no     NVARCHAR(11),
    of_no      NVARCHAR(3),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    cust_no    NVARCHAR(10),
    pro_no     NVARCHAR(15),
    pro_name   NVARCHAR(50),
    pro_mix    NVARCHAR(5),
    attrib     NVARCHAR(40),
    attrib2    NVARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   NVARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  NVARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   NVARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     NVARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  NVARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price NVARCHAR(1),
    inv_ref    NVARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   NVARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   NVARCHAR(10),
    ctrl_stk   NVARCHAR(1)
);

-- Quotations (kinds 7, 8): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE quotation (
    inv_no     NVARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      NVARCHAR(3),
    ret_no     NVARCHAR(11),
    ref_bill   NVARCHAR(11),
    p_bill     NVARCHAR(30),
    inv_type   NVARCHAR(1),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    warn_date  NVARCHAR(10),
    ret_date   NVARCHAR(10),
    cust_no    NVARCHAR(10),
    cust_name  NVARCHAR(100),
    cust_card  NVARCHAR(13),
    cust_birth NVARCHAR(10),
    sale_no    NVARCHAR(13),
    sale_name  NVARCHAR(80),
    ref_order  NVARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   NVARCHAR(10),
    get_bill   NVARCHAR(10),
    fg_bill    SMALLINT,
    get_money  NVARCHAR(10),
    fg_money   SMALLINT,
    money_ok   NVARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   NVARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         NVARCHAR(1),
    fg_end     NVARCHAR(1),
    fg_bye     NVARCHAR(1),
    remark     NVARCHAR(120),
    id_code1   NVARCHAR(20),
    id_code2   NVARCHAR(20),
    id_code3   NVARCHAR(20),
    id_code4   NVARCHAR(20)
);

-- Quotations (kinds 7, 8): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE quotation1 (
    auto       INT IDENTITY(1,1) PRIMARY KEY,
    inv_no     NVARCHAR(11),
    of_no      NVARCHAR(3),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    cust_no    NVARCHAR(10),
    pro_no     NVARCHAR(15),
    pro_name   NVARCHAR(50),
    pro_mix    NVARCHAR(5),
    attrib     NVARCHAR(40),
    attrib2    NVARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   NVARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  NVARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   NVARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     NVARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  NVARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price NVARCHAR(1),
    inv_ref    NVARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   NVARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   NVARCHAR(10),
    ctrl_stk   NVARCHAR(1)
);

-- Goods receipts (kinds 3, 4): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE order0 (
    inv_no     NVARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      NVARCHAR(3),
    ret_no     NVARCHAR(11),
    ref_bill   NVARCHAR(11),
    p_bill     NVARCHAR(30),
    inv_type   NVARCHAR(1),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    warn_date  NVARCHAR(10),
    ret_date   NVARCHAR(10),
    cust_no    NVARCHAR(10),
    cust_name  NVARCHAR(100),
    cust_card  NVARCHAR(13),
    cust_birth NVARCHAR(10),
    sale_no    NVARCHAR(13),
    sale_name  NVARCHAR(80),
    ref_order  NVARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   NVARCHAR(10),
    get_bill   NVARCHAR(10),
    fg_bill    SMALLINT,
    get_money  NVARCHAR(10),
    fg_money   SMALLINT,
    money_ok   NVARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   NVARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         NVARCHAR(1),
    fg_end     NVARCHAR(1),
    fg_bye     NVARCHAR(1),
    remark     NVARCHAR(120),
    id_code1   NVARCHAR(20),
    id_code2   NVARCHAR(20),
    id_code3   NVARCHAR(20),
    id_code4   NVARCHAR(20)
);

-- Goods receipts (kinds 3, 4): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE order1 (
    auto       INT IDENTITY(1,1) PRIMARY KEY,
    inv_no     NVARCHAR(11),
    of_no      NVARCHAR(3),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    cust_no    NVARCHAR(10),
    pro_no     NVARCHAR(15),
    pro_name   NVARCHAR(50),
    pro_mix    NVARCHAR(5),
    attrib     NVARCHAR(40),
    attrib2    NVARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   NVARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  NVARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   NVARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     NVARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  NVARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price NVARCHAR(1),
    inv_ref    NVARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   NVARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   NVARCHAR(10),
    ctrl_stk   NVARCHAR(1)
);

-- Purchase orders (kinds 5, 6): headers. The key on inv_no is what stops two users saving one number.
CREATE TABLE tmpord (
    inv_no     NVARCHAR(11) NOT NULL PRIMARY KEY,
    of_no      NVARCHAR(3),
    ret_no     NVARCHAR(11),
    ref_bill   NVARCHAR(11),
    p_bill     NVARCHAR(30),
    inv_type   NVARCHAR(1),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    warn_date  NVARCHAR(10),
    ret_date   NVARCHAR(10),
    cust_no    NVARCHAR(10),
    cust_name  NVARCHAR(100),
    cust_card  NVARCHAR(13),
    cust_birth NVARCHAR(10),
    sale_no    NVARCHAR(13),
    sale_name  NVARCHAR(80),
    ref_order  NVARCHAR(50),
    tax_rate   NUMERIC(18,4),
    total      NUMERIC(18,4),
    tax        NUMERIC(18,4),
    sum_total  NUMERIC(18,4),
    due_date   NVARCHAR(10),
    get_bill   NVARCHAR(10),
    fg_bill    SMALLINT,
    get_money  NVARCHAR(10),
    fg_money   SMALLINT,
    money_ok   NVARCHAR(10),
    fg_ok      SMALLINT,
    cust_cre   NVARCHAR(10),
    cust_disc  NUMERIC(18,4),
    earn       NUMERIC(18,4),
    discount   NUMERIC(18,4),
    fp         NVARCHAR(1),
    fg_end     NVARCHAR(1),
    fg_bye     NVARCHAR(1),
    remark     NVARCHAR(120),
    id_code1   NVARCHAR(20),
    id_code2   NVARCHAR(20),
    id_code3   NVARCHAR(20),
    id_code4   NVARCHAR(20)
);

-- Purchase orders (kinds 5, 6): lines, joined to the header by inv_no, ordered by auto.
CREATE TABLE tmpord1 (
    auto       INT IDENTITY(1,1) PRIMARY KEY,
    inv_no     NVARCHAR(11),
    of_no      NVARCHAR(3),
    inv_date   NVARCHAR(10),
    inv_time   NVARCHAR(11),
    cust_no    NVARCHAR(10),
    pro_no     NVARCHAR(15),
    pro_name   NVARCHAR(50),
    pro_mix    NVARCHAR(5),
    attrib     NVARCHAR(40),
    attrib2    NVARCHAR(40),
    pro_qty    NUMERIC(18,4),
    pro_unit   NVARCHAR(10),
    unit_price NUMERIC(18,4),
    earn       NUMERIC(18,4),
    warn_date  NVARCHAR(10),
    discount   NUMERIC(18,4),
    v_status   NVARCHAR(1),
    price      NUMERIC(18,4),
    s_price    NUMERIC(18,4),
    fg_bill    SMALLINT,
    p_bill     NVARCHAR(30),
    tax_rate   NUMERIC(18,4),
    tax        NUMERIC(18,4),
    total      NUMERIC(18,4),
    cut_stock  NVARCHAR(1),
    stk_post   NUMERIC(18,4),
    type_price NVARCHAR(1),
    inv_ref    NVARCHAR(11),
    pro_sale   NUMERIC(18,4),
    pro_result NUMERIC(18,4),
    old_total  NUMERIC(18,4),
    pro_pict   NVARCHAR(100),
    pro_sprice NUMERIC(18,4),
    pro_sp2    NUMERIC(18,4),
    pro_sp3    NUMERIC(18,4),
    pro_sp4    NUMERIC(18,4),
    pro_sp5    NUMERIC(18,4),
    exp_date   NVARCHAR(10),
    ctrl_stk   NVARCHAR(1)
);

-- Stock card work table: emptied and refilled by each run.
CREATE TABLE memory_stock (
    inv_no      NVARCHAR(20),
    inv_date    NVARCHAR(10),
    inv_time    NVARCHAR(11),
    due_date    NVARCHAR(10),
    cust_no     NVARCHAR(10),
    cust_name   NVARCHAR(100),
    sum_total   NUMERIC(18,4),
    fg_ok       INT,
    pro_no      NVARCHAR(15),
    pro_name    NVARCHAR(50),
    attrib      NVARCHAR(20),
    pro_qty     NUMERIC(18,4),
    pro_unit    NVARCHAR(10),
    unit_bprice NUMERIC(18,4),
    unit_price  NUMERIC(18,4),
    tax_rate    NUMERIC(18,4),
    bprice      NUMERIC(18,4),
    price       NUMERIC(18,4),
    tax         NUMERIC(18,4)
);

-- Remaining-stock cost work table: rewritten by each run.
CREATE TABLE temp_report (
    pro_no       NVARCHAR(15),
    pro_name     NVARCHAR(50),
    attrib       NVARCHAR(40),
    pro_unit     NVARCHAR(10),
    m_unit_price NUMERIC(18,4),
    m_pro_total  NUMERIC(18,4),
    m_cost       NUMERIC(18,4)
);

-- Look-ups of the forms and reports: documents by number, lines by document, products by code
-- (the code is the barcode), stock by product and lot, parties by number, name and telephone.
CREATE UNIQUE INDEX ux_market_usrname ON market (usrname);
CREATE UNIQUE INDEX ux_market_per_no ON market (per_no);
CREATE INDEX ix_product_name ON product (PRO_NAME);
CREATE INDEX ix_product_group ON product (PRO_GROUP);
CREATE INDEX ix_product_pro_mix ON product (pro_mix);
CREATE INDEX ix_scale_mix_pro_mix ON scale_mix (pro_mix);
CREATE INDEX ix_customer_name ON customer (CUST_NAME);
CREATE INDEX ix_customer_tel ON customer (CUST_TEL);
CREATE INDEX ix_supply_name ON supply (CUST_NAME);
CREATE INDEX ix_sale_name ON sale (SALE_NAME);
CREATE INDEX ix_suit1_suit_no ON suit1 (SUIT_NO);
CREATE INDEX ix_memory_stock_pro_no ON memory_stock (pro_no);
CREATE INDEX ix_temp_report_pro_no ON temp_report (pro_no);
CREATE INDEX ix_invoice_cust_no ON invoice (cust_no);
CREATE INDEX ix_invoice_p_bill ON invoice (p_bill);
CREATE INDEX ix_invoice1_inv_no ON invoice1 (inv_no);
-- pro_qty makes the stock sums answerable from the index alone.
CREATE INDEX ix_invoice1_pro_lot ON invoice1 (pro_no, attrib, stk_post, pro_qty);
CREATE INDEX ix_invoice1_cust_pro ON invoice1 (cust_no, pro_no);
CREATE INDEX ix_quotation_cust_no ON quotation (cust_no);
CREATE INDEX ix_quotation_p_bill ON quotation (p_bill);
CREATE INDEX ix_quotation1_inv_no ON quotation1 (inv_no);
CREATE INDEX ix_quotation1_pro_lot ON quotation1 (pro_no, attrib, stk_post);
CREATE INDEX ix_quotation1_cust_pro ON quotation1 (cust_no, pro_no);
CREATE INDEX ix_order0_cust_no ON order0 (cust_no);
CREATE INDEX ix_order0_p_bill ON order0 (p_bill);
CREATE INDEX ix_order1_inv_no ON order1 (inv_no);
CREATE INDEX ix_order1_pro_lot ON order1 (pro_no, attrib, stk_post, pro_qty);
CREATE INDEX ix_order1_cust_pro ON order1 (cust_no, pro_no);
CREATE INDEX ix_tmpord_cust_no ON tmpord (cust_no);
CREATE INDEX ix_tmpord_p_bill ON tmpord (p_bill);
CREATE INDEX ix_tmpord1_inv_no ON tmpord1 (inv_no);
CREATE INDEX ix_tmpord1_pro_lot ON tmpord1 (pro_no, attrib, stk_post);
CREATE INDEX ix_tmpord1_cust_pro ON tmpord1 (cust_no, pro_no);
CREATE INDEX ix_invoice1_inv_ref ON invoice1 (inv_ref);

-- SQL Server indexes no expression without a computed column, which would give this file a
-- column the other two lack: plain indexes on the same report date columns instead.
CREATE INDEX ix_invoice_inv_date ON invoice (inv_date);
CREATE INDEX ix_invoice_due_date ON invoice (due_date);
CREATE INDEX ix_quotation_inv_date ON quotation (inv_date);
CREATE INDEX ix_order0_inv_date ON order0 (inv_date);
CREATE INDEX ix_order0_due_date ON order0 (due_date);
CREATE INDEX ix_tmpord_inv_date ON tmpord (inv_date);
CREATE INDEX ix_order1_exp_date ON order1 (exp_date);
CREATE INDEX ix_invoice1_inv_date ON invoice1 (inv_date);
CREATE INDEX ix_order1_inv_date ON order1 (inv_date);
CREATE INDEX ix_memory_stock_inv_date ON memory_stock (inv_date);
