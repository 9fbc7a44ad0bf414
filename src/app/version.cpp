namespace tavorin {}
