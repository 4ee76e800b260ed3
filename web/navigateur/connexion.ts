// Signing in through the application's own screens, as a person does on a new device.
import type { Page } from 'playwright-core';

/** Signs in from the login, replacing a temporary password when `definitif` is given, and chooses the device code. */
export async function seConnecter(onglet: Page, telephone: string, motDePasse: string, definitif?: string, code = '1234'): Promise<void> {
  await onglet.getByLabel('Numéro de téléphone').fill(telephone);
  await onglet.getByLabel('Mot de passe').fill(motDePasse);
  await onglet.getByRole('button', { name: 'Se connecter' }).click();
  if (definitif !== undefined) {
    await onglet.getByLabel('Nouveau mot de passe').fill(definitif);
    await onglet.getByLabel('Le nouveau, encore une fois').fill(definitif);
    await onglet.getByRole('button', { name: 'Garder ce mot de passe' }).click();
  }
  await onglet.getByLabel('Code à quatre chiffres').fill(code);
  await onglet.getByLabel('Le code, encore une fois').fill(code);
  await onglet.getByRole('button', { name: 'Garder ce code' }).click();
}
