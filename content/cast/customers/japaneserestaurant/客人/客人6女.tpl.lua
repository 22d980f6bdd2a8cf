-- 客人6女, a guest of the inn who comes with its package: the pig in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人6女", "cast/customers/japaneserestaurant/pig"))
