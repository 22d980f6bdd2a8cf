-- The inn's back room floor: its cypress boards.
return { textures = { _MainTex = "餐厅装饰/日式/地板/地板2" } }
