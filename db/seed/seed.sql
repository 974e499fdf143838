-- Rows a new Tandoro database needs. Plain INSERTs, run after any of the three schema files.

-- Settings row. Flags hold one digit as text. Prefixes: 1/2 sales, 3/4 goods receipts,
-- 5(=6) purchase orders, 7(=8) quotations, 0 and 9 spare. A new shop is VAT-registered,
-- prices exclude VAT, Thai captions, documents on blank paper with a preview first.
INSERT INTO kelvosys (OF_ID, OF_DEFAULT, OF_NO, OF_NAME, OF_BRANCH, OF_ADD1, OF_ADD2, OF_ADD3, OF_ADD4, OF_ZIP, OF_ADD5, OF_TAXID, OF_TEL, OF_FAX, OF_EMAIL, OF_PHEAD, OF_STATE, PREFIX0, PREFIX1, PREFIX2, PREFIX3, PREFIX4, PREFIX5, PREFIX6, PREFIX7, PREFIX8, PREFIX9, LINE1, LINE2, LINE3, LINE4, LINE5, LINE6, VIEW1, VIEW2, VIEW3, VIEW4, HEAD1, HEAD2, HEAD3, HEAD4, FOOT1, FOOT2, FOOT3, FOOT4, PRN_TOP, PRN_LEFT, PRN_PREVIEW, PRN_LOGO, COM_PORT, SKIN_BUSINESS, SKIN_SERVICE, SKIN_RENT, HAVE_VAT, TYPE_VAT, APP_PATH, PACK, POS_CHK_STK, POS_PRINT, HIDE_DATE, OS, LANGQUE, FG_STOCK, LINE9, PRN_C_TOP, PRN_C_LEFT, CHEQUE_TOP, CHEQUE_LEFT, PRINT_COPY, POS_CONFIRM, CTRL_STK, AUTO_MIX, POS_PASS, TOUCH, FG_SN, OF_VERSION)
VALUES (1, '0', '000', '', '000', '', '', '', '', '', '', '', '', '', '', '', '', 'CNAA', 'IVAA', 'IVAA', 'RCAA', 'RCAA', 'POAA', 'POAA', 'QTAA', 'QTAA', 'XXAA', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '', '', '', '', '', '', '', '', 0, 0, '0', '0', '0', '0', '0', '0', '1', '0', '', '1', '0', '0', '1', '0', '0', '0', '0', 0, 0, 0, 0, 1, '0', '0', '0', '0', '0', '0', '788');

-- Number series: "0" matches no head, so the first document of each series asks for its number.
INSERT INTO que (QUE_ID, OF_NO, QUE_SRV_N, QUE_SRV_V, QUE_ORD_N, QUE_ORD_V, QUE_QUO_N, QUE_QUO_V, QUE_INV_N, QUE_INV_V, QUE_QUO2_N, QUE_QUO2_V, QUE_REN_N, QUE_REN_V, QUE_RET_N, QUE_RET_V, RENT_ORD_N, RENT_ORD_V, SERV_ORD_N, SERV_ORD_V)
VALUES (1, '00', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');

-- First administrator with every right. The password is stored plain here, the program
-- replaces it by a salted hash at the first login.
INSERT INTO market (usrname, passwd, name, position, per_no, type_user, ac1, ac2, ac3, ac4, ac5, ac6, ac7, ac8, ac9, ac10, ac11, ac12, ac13, ac14, ac15, ac16, ac17, ac18, ac19, ac20, ac21, ac22, ac23, ac24, ac25, ac26, ac27, ac28, ac29, ac30)
VALUES ('admin', '7391', 'ผู้ดูแลระบบ', '', '00000000', '1', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);

-- Walk-in customer "0": it must exist and cannot be deleted.
INSERT INTO customer (CUST_NO, CUST_FLAG, CUST_HEAD, CUST_NAME, CUST_CARD, CUST_BIRTH, CUST_ATTN, CUST_ADD1, CUST_ADD2, CUST_ADD3, CUST_ADD4, CUST_ADD5, CUST_ZIP, CUST_TEL, CUST_FAX, cust_email, CUST_CRE, CUST_DISC, CUST_GROUP, cust_favorite, CUST_START, CUST_END)
VALUES ('0', '', '', 'ลูกค้าทั่วไป', '', '', 'สนง.ใหญ่', '', '', '', '', '', '', '', '', '', 'สด', 0, 'A', '', '', '');

-- Price-level thresholds: the one row every reader takes.
INSERT INTO scale (SCALE1, SCALE2, SCALE3, SCALE4, SCALE5, SCALE6, SCALE7, SCALE8, ATTRIB)
VALUES (1, 6, 12, 24, 48, 0, 0, 0, '');

-- Quick-sale keys of the point of sale, all free ("ว่าง"), pictures in pict_button.
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('001', '001', '001.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('002', '002', '002.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('003', '003', '003.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('004', '004', '004.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('005', '005', '005.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('006', '006', '006.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('007', '007', '007.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('008', '008', '008.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('009', '009', '009.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('010', '010', '010.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('011', '011', '011.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('012', '012', '012.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('013', '013', '013.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('014', '014', '014.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('015', '015', '015.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('016', '016', '016.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('017', '017', '017.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('018', '018', '018.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('019', '019', '019.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('020', '020', '020.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('021', '021', '021.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('022', '022', '022.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('023', '023', '023.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('024', '024', '024.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('025', '025', '025.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('026', '026', '026.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('027', '027', '027.jpg', 'ว่าง', '', '');
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('028', '028', '028.jpg', 'ว่าง', '', '');
