-- The inn's back room walls: its cream plaster.
return { textures = { _MainTex = "餐厅装饰/日式/墙纸/墙纸1_A" } }
