"""How Pairlume's sounds are synthesised."""
