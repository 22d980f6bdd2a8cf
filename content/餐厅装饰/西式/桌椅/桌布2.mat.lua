-- The cloth of table set 2 on the clay look.
return { textures = { _MainTex = "餐厅装饰/西式/桌椅/桌布2" } }
