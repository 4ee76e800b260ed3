import { VERSION } from './domaine';

export function Application() {
  return (
    <main>
      <h1>Ambrelune</h1>
      <p data-testid="version">Version {VERSION}</p>
    </main>
  );
}
