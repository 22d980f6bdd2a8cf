-- The appliance shop's catalogue of the 铁板锅: grade A is owned for good; B to D are bought with coins and
-- wear out after their uses. Rows run from D to A, so the drawer's cards read A, B, C, D.
return require("shop.catalogue")("铁板锅")
